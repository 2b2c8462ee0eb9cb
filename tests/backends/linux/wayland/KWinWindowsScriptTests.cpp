#include "backends/linux/wayland/KWinWindowsScript.h"

#include <gtest/gtest.h>

namespace velquin {
namespace {

TEST(KWinWindowsScript, CallsBackTheUniqueNameItIsGiven) {
    const auto script = kwinWindowsScript(":1.42");
    ASSERT_TRUE(script);
    EXPECT_EQ(script->rfind("var service = \":1.42\";", 0), 0u);
    EXPECT_NE(script->find(kwinAnswerPath), std::string::npos);
    EXPECT_EQ(script->find('@'), std::string::npos) << "a placeholder left";
}

TEST(KWinWindowsScript, WritesNoOtherNameIntoTheScript) {
    for (const char* name :
         {"", ":", "org.velquin.Velquin", ":1.2\"; workspace.slotWindowClose(); \"", ":1.2\n"}) {
        EXPECT_FALSE(kwinWindowsScript(name)) << name;
    }
}

} // namespace
} // namespace velquin
