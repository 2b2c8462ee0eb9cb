#include "backends/linux/system/DesktopEntryExec.h"
#include "backends/linux/system/XdgLoginItems.h"
#include "backends/sim/SimLog.h"
#include "platform/services/Text.h"
#include "support/TemporaryDirectory.h"

#include <fstream>
#include <gtest/gtest.h>
#include <optional>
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

// Folders of programs to search, under a temporary folder: "bin" and "other" each hold an
// executable velquin, "plain" a velquin that is not executable, "tree" a folder called velquin,
// "link" leads to "bin".
class SearchPathTest : public ::testing::Test {
protected:
    SearchPathTest() {
        for (const char* folder : {"bin", "other", "plain", "tree/velquin"}) {
            std::filesystem::create_directories(root_.path() / folder);
        }
        for (const char* program :
             {"bin/velquin", "other/velquin", "plain/velquin", "bin/vel quin"}) {
            std::ofstream(root_.path() / program) << "#!/bin/sh\n";
        }
        for (const char* program : {"bin/velquin", "other/velquin", "bin/vel quin"}) {
            std::filesystem::permissions(root_.path() / program, std::filesystem::perms::owner_exec,
                                         std::filesystem::perm_options::add);
        }
        std::filesystem::create_directory_symlink(root_.path() / "bin", root_.path() / "link");
    }

    // `folders` with each name replaced by its path, ":" kept.
    std::string searchPath(const std::string& folders) const {
        std::string path;
        std::string::size_type start = 0;
        while (start <= folders.size()) {
            const auto colon = std::min(folders.find(':', start), folders.size());
            const auto name = folders.substr(start, colon - start);
            path += name.empty() ? "" : (root_.path() / name).string();
            if (colon < folders.size()) {
                path += ':';
            }
            start = colon + 1;
        }
        return path;
    }

    TemporaryDirectory root_;
};

TEST_F(SearchPathTest, TheBareNameOnlyWhenThePathFindsThisVeryFileFirst) {
    struct Case {
        const char* executable;
        const char* folders;
        bool bareName;
    };
    const Case cases[] = {
        {"bin/velquin", "bin", true},         {"bin/velquin", "tree:plain::bin:", true},
        {"bin/velquin", "link", true},        {"link/velquin", "bin", true},
        {"bin/velquin", "other:bin", false},  {"bin/velquin", "", false},
        {"bin/velquin", "tree:plain", false}, {"bin/vel quin", "bin", false},
    };
    for (const auto& [executable, folders, bareName] : cases) {
        const auto path = root_.path() / executable;
        const auto expected = bareName ? path.filename().string() : desktopEntryExecValue(path);
        EXPECT_EQ(autostartExecValue(path, searchPath(folders)), expected)
            << executable << " with " << folders;
    }
}

TEST_F(SearchPathTest, AnEntryWrittenByNameCountsWhileThePathFindsThisExecutable) {
    const auto entry = root_.path() / "autostart" / "velquin.desktop";
    const auto executable = root_.path() / "bin" / "velquin";
    SimLog log;
    XdgLoginItems installed(log, entry, executable, searchPath("bin"));
    installed.addToLoginItems();
    EXPECT_NE(contents(entry).find("\nExec=velquin\n"), std::string::npos) << contents(entry);
    EXPECT_TRUE(installed.isInLoginItems());

    // Another velquin ahead on the path would be the one started at login.
    EXPECT_FALSE(XdgLoginItems(log, entry, executable, searchPath("other:bin")).isInLoginItems());
    // One written by path, before the path found it, still runs it.
    XdgLoginItems(log, entry, executable, "").addToLoginItems();
    EXPECT_NE(contents(entry).find("\nExec=\"" + executable.string() + "\"\n"), std::string::npos)
        << contents(entry);
    EXPECT_TRUE(installed.isInLoginItems());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SearchPathTest, TheEntrysProgramTellsWhichOtherCopyStartsAndWhetherItIsThere) {
    const auto entry = root_.path() / "autostart" / "velquin.desktop";
    std::filesystem::create_directories(entry.parent_path());
    const auto installed = root_.path() / "bin" / "velquin";
    const auto built = root_.path() / "other" / "velquin";
    const auto quoted = [](const std::filesystem::path& program) {
        return desktopEntryExecValue(program);
    };
    const auto another = [](const std::filesystem::path& other, bool exists, bool otherInstalled,
                            const std::filesystem::path& running, bool thisInstalled) {
        return LoginItemOfAnotherCopy{toUtf16(other.string()), exists, otherInstalled,
                                      toUtf16(running.string()), thisInstalled};
    };
    struct Case {
        const char* name;
        std::string text;
        std::filesystem::path running;
        const char* folders;
        // None when the entry starts this copy or nothing.
        std::optional<LoginItemOfAnotherCopy> anotherCopy;
        bool isInLoginItems;
    };
    const auto unrunnable = root_.path() / "plain" / "velquin";
    const Case cases[] = {
        {"the installed copy, a build copy in the entry",
         "[Desktop Entry]\nExec=" + quoted(built) + "\n", installed, "bin",
         another(built, true, false, installed, true), false},
        {"a build copy, the installed one in the entry by name", "[Desktop Entry]\nExec=velquin\n",
         built, "bin", another(installed, true, true, built, false), false},
        {"a copy by path that is gone", "[Desktop Entry]\nExec=\"/nowhere/velquin\"\n", installed,
         "bin", another("/nowhere/velquin", false, false, installed, true), false},
        {"a copy that cannot run", "[Desktop Entry]\nExec=" + quoted(unrunnable) + "\n", installed,
         "bin", another(unrunnable, false, false, installed, true), false},
        {"a name the path does not find", "[Desktop Entry]\nExec=velquin\n", built, "tree:plain",
         another("velquin", false, false, built, false), false},
        {"arguments after the program", "[Desktop Entry]\nExec=" + quoted(built) + " --x %U\n",
         installed, "bin", another(built, true, false, installed, true), false},
        {"this copy by name", "[Desktop Entry]\nExec=velquin\n", installed, "bin", std::nullopt,
         true},
        {"this copy by an unquoted path through a link",
         "[Desktop Entry]\nExec=" + (root_.path() / "link/velquin").string() + "\n", installed, "",
         std::nullopt, true},
        {"this copy, with arguments", "[Desktop Entry]\nExec=velquin --x\n", installed, "bin",
         std::nullopt, true},
        {"a hidden entry", "[Desktop Entry]\nExec=velquin\nHidden=true\n", built, "bin",
         std::nullopt, false},
        {"no command", "[Desktop Entry]\nExec=\n", built, "bin", std::nullopt, false},
        {"an unclosed quote", "[Desktop Entry]\nExec=\"/nowhere/velquin\n", built, "bin",
         std::nullopt, false},
        {"another group only", "[Other]\nExec=velquin\n", built, "bin", std::nullopt, false},
        {"not a desktop entry", "Exec=velquin\n", built, "bin", std::nullopt, false},
    };
    SimLog log;
    for (const auto& c : cases) {
        std::ofstream(entry) << c.text;
        XdgLoginItems items(log, entry, c.running, searchPath(c.folders));
        EXPECT_EQ(items.loginItemOfAnotherCopy(), c.anotherCopy) << c.name;
        EXPECT_EQ(items.isInLoginItems(), c.isInLoginItems) << c.name;
    }
    std::filesystem::remove(entry);
    EXPECT_FALSE(XdgLoginItems(log, entry, installed, searchPath("bin")).loginItemOfAnotherCopy());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SearchPathTest, PointingAtThisCopyWritesTheWholeEntryAnew) {
    const auto entry = root_.path() / "autostart" / "velquin.desktop";
    std::filesystem::create_directories(entry.parent_path());
    const auto built = desktopEntryExecValue(root_.path() / "other" / "velquin");
    std::ofstream(entry) << "[Desktop Entry]\nType=Application\nName=Velquin\nTryExec=" << built
                         << "\nExec=" << built << "\n";
    SimLog log;
    XdgLoginItems installed(log, entry, root_.path() / "bin" / "velquin", searchPath("bin"));
    ASSERT_TRUE(installed.loginItemOfAnotherCopy());
    installed.pointLoginItemAtThisCopy();
    EXPECT_FALSE(installed.loginItemOfAnotherCopy());
    EXPECT_TRUE(installed.isInLoginItems());
    const auto text = contents(entry);
    EXPECT_NE(text.find("\nExec=velquin\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("other"), std::string::npos) << text;
    EXPECT_TRUE(log.lines().empty());
}

// Paths that need quoting, escaping or both: what is written is read back as the same program.
TEST(DesktopEntryExecTest, AnEntryWrittenForAnyPathIsReadBackAsThatPath) {
    TemporaryDirectory home;
    const auto entry = home.path() / "velquin.desktop";
    SimLog log;
    for (const char* path :
         {"/opt/velquin/bin/velquin", "/home/a b/velquin", R"(/tmp/say "hi"/velquin)",
          "/tmp/$HOME`x`/velquin", R"(/tmp/back\slash/velquin)", "/tmp/100%/velquin",
          "/tmp/it's/velquin", "/tmp/tab\there/velquin"}) {
        XdgLoginItems(log, entry, path, "").addToLoginItems();
        EXPECT_TRUE(XdgLoginItems(log, entry, path, "").isInLoginItems()) << path;
        const auto other =
            XdgLoginItems(log, entry, "/usr/bin/velquin", "").loginItemOfAnotherCopy();
        ASSERT_TRUE(other) << path;
        EXPECT_EQ(other->otherCopy, toUtf16(path));
    }
    EXPECT_TRUE(log.lines().empty());
}

class XdgLoginItemsTest : public ::testing::Test {
protected:
    TemporaryDirectory home_;
    std::filesystem::path entry_ = home_.path() / "config" / "autostart" / "velquin.desktop";
    SimLog log_;
    XdgLoginItems items_{log_, entry_, "/opt/my apps/velquin", ""};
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
