#include "backends/linux/system/XdgPaths.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace velquin {
namespace {

// Sets or clears a variable for one test and puts back what was there.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value)
        : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        value == nullptr ? unsetenv(name) : setenv(name, value, 1);
    }
    ~ScopedVariable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(XdgPathsTest, FilesLiveUnderTheConfigHomeOrTheHomeFoldersConfig) {
    struct Case {
        const char* configHome;
        const char* home;
        std::optional<std::filesystem::path> folder;
    };
    const Case cases[] = {
        {"/tmp/cfg", "/home/u", "/tmp/cfg"},
        {nullptr, "/home/u", "/home/u/.config"},
        {"relative/cfg", "/home/u", "/home/u/.config"},
        {"", "/home/u", "/home/u/.config"},
        {nullptr, nullptr, std::nullopt},
    };
    for (const auto& c : cases) {
        const ScopedVariable configHome("XDG_CONFIG_HOME", c.configHome);
        const ScopedVariable home("HOME", c.home);
        const auto under = [&](const char* relative) {
            return c.folder ? std::optional(*c.folder / relative) : std::nullopt;
        };
        EXPECT_EQ(preferencesFilePath(), under("velquin/preferences.json")) << c.configHome;
        EXPECT_EQ(settingsFilePath(), under("velquin/settings.json")) << c.configHome;
        EXPECT_EQ(autostartEntryPath(), under("autostart/velquin.desktop")) << c.configHome;
    }
}

TEST(XdgPathsTest, TheRunningExecutableIsThisTestProgram) {
    const auto executable = runningExecutable();
    ASSERT_TRUE(executable);
    EXPECT_EQ(executable->filename(), "velquin_linux_system_tests");
}

} // namespace
} // namespace velquin
