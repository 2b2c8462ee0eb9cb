#include "backends/linux/system/HmacMachineIdentity.h"
#include "support/TemporaryDirectory.h"

#include <fstream>
#include <gtest/gtest.h>

namespace velquin {
namespace {

class HmacMachineIdentityTest : public ::testing::Test {
protected:
    std::optional<std::string> identifierFor(const std::string& contents) {
        std::ofstream(file_, std::ios::binary | std::ios::trunc) << contents;
        return HmacMachineIdentity(file_).machineIdentifier();
    }

    TemporaryDirectory directory_;
    std::filesystem::path file_ = directory_.path() / "machine-id";
};

TEST_F(HmacMachineIdentityTest, DerivesAStableVersion4UuidThatIsNotTheMachineId) {
    // Analytics tell machines apart by this value: it must never change between releases.
    const auto identifier = identifierFor("0123456789abcdef0123456789abcdef\n");
    ASSERT_TRUE(identifier);
    EXPECT_EQ(*identifier, "D97DA2B5-13E7-4787-9F57-BB3158CF2CD8");
    EXPECT_EQ(identifierFor("0123456789ABCDEF0123456789ABCDEF"), identifier);

    const auto other = identifierFor("fedcba9876543210fedcba9876543210\n");
    ASSERT_TRUE(other);
    EXPECT_NE(*other, *identifier);
    EXPECT_EQ((*other)[14], '4');
    EXPECT_NE(std::string("89AB").find((*other)[19]), std::string::npos);
}

TEST_F(HmacMachineIdentityTest, NoneWhenTheFileHoldsNoMachineId) {
    const char* cases[] = {
        "",
        "uninitialized\n",
        "0123456789abcdef0123456789abcde\n",
        "0123456789abcdef0123456789abcdef0\n",
        "0123456789abcdef0123456789abcdeg\n",
        "0123456789abcdef0123456789abcdef\n\n",
    };
    for (const auto* contents : cases) {
        EXPECT_FALSE(identifierFor(contents)) << contents;
    }
    EXPECT_FALSE(HmacMachineIdentity(directory_.path() / "missing").machineIdentifier());
}

} // namespace
} // namespace velquin
