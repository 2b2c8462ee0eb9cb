#include "backends/linux/system/DesktopEntryExec.h"
#include "backends/linux/system/XdgLoginItems.h"
#include "backends/sim/SimLog.h"
#include "support/TemporaryDirectory.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace velquin {
namespace {

std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(DesktopEntryExecTest, QuotesThePathThenAppliesTheStringEscapes) {
    const std::pair<const char*, const char*> cases[] = {
        {"/opt/velquin/bin/velquin", R"("/opt/velquin/bin/velquin")"},
        {"/home/a b/velquin", R"("/home/a b/velquin")"},
        {R"(/tmp/say "hi"/velquin)", R"("/tmp/say \\"hi\\"/velquin")"},
        {"/tmp/$HOME`x`/velquin", R"("/tmp/\\$HOME\\`x\\`/velquin")"},
        {R"(/tmp/back\slash/velquin)", R"("/tmp/back\\\\slash/velquin")"},
        {"/tmp/100%/velquin", R"("/tmp/100%%/velquin")"},
    };
    for (const auto& [path, exec] : cases) {
        EXPECT_EQ(desktopEntryExecValue(path), exec) << path;
    }
}

class XdgLoginItemsTest : public ::testing::Test {
protected:
    TemporaryDirectory home_;
    std::filesystem::path entry_ = home_.path() / "config" / "autostart" / "velquin.desktop";
    SimLog log_;
    XdgLoginItems items_{log_, entry_, "/opt/my apps/velquin"};
};

TEST_F(XdgLoginItemsTest, AddWritesAnEntryThatRunsThisExecutableAndRemoveTakesItAway) {
    EXPECT_FALSE(items_.isInLoginItems());
    items_.addToLoginItems();
    EXPECT_TRUE(items_.isInLoginItems());
    const auto text = contents(entry_);
    EXPECT_TRUE(text.starts_with("[Desktop Entry]\n")) << text;
    EXPECT_NE(text.find("\nType=Application\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nExec=\"/opt/my apps/velquin\"\n"), std::string::npos) << text;

    items_.addToLoginItems();
    EXPECT_TRUE(items_.isInLoginItems());
    items_.removeFromLoginItems();
    EXPECT_FALSE(items_.isInLoginItems());
    EXPECT_FALSE(std::filesystem::exists(entry_));
    items_.removeFromLoginItems();
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(XdgLoginItemsTest, AnEntryForAnotherExecutableOrHiddenDoesNotCount) {
    std::filesystem::create_directories(entry_.parent_path());
    const std::pair<const char*, bool> cases[] = {
        {"[Desktop Entry]\nExec=\"/usr/bin/velquin\"\n", false},
        {"[Desktop Entry]\nExec = \"/opt/my apps/velquin\"\nHidden=true\n", false},
        {"[Desktop Entry]\nExec = \"/opt/my apps/velquin\"\nHidden=false\n", true},
        {"[Other]\nExec=\"/opt/my apps/velquin\"\n", false},
    };
    for (const auto& [text, isIn] : cases) {
        std::ofstream(entry_) << text;
        EXPECT_EQ(items_.isInLoginItems(), isIn) << text;
    }
    items_.addToLoginItems();
    EXPECT_TRUE(items_.isInLoginItems());
}

TEST_F(XdgLoginItemsTest, AnUnwritableFolderIsLogged) {
    std::ofstream(home_.path() / "config") << "a file where the folder should be";
    items_.addToLoginItems();
    EXPECT_FALSE(items_.isInLoginItems());
    EXPECT_EQ(log_.lines().size(), 1u);
}

} // namespace
} // namespace velquin
