#include "ChildProcess.h"
#include "QtWait.h"
#include "TestX11Desktop.h"
#include "platform/services/PreferencesStore.h"
#include "platform/services/StderrLog.h"
#include "support/TemporaryDirectory.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace velquin {
namespace {

std::string contents(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

// The real program on a desktop that hosts no tray and has no session bus: it must keep
// running, say why there is no status item, and ask for accessibility access.
TEST(VelquinWithoutTray, StartsLogsThatNoTrayIsAvailableAndKeepsRunning) {
    TemporaryDirectory home;
    const auto config = home.path() / "config";
    const auto runtime = home.path() / "runtime";
    std::filesystem::create_directories(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    {
        // Launched before: no welcome alert in front of the status item.
        StderrLog log;
        PreferencesStore preferences(log, config / "velquin" / "preferences.json");
        preferences.setBool("HasBeenLaunchedBefore", true);
        preferences.setBool("HasBeenLaunchedAtLeastOnce", true);
        ASSERT_TRUE(preferences.synchronize());
    }
    const auto logFile = home.path() / "velquin.log";
    ChildProcess velquin(
        {"sh", "-c", "exec \"$0\" 2>\"$1\"", VELQUIN_EXECUTABLE, logFile.string()},
        {{"DISPLAY", TestX11Desktop::display().name()},
         {"XDG_CONFIG_HOME", config.string()},
         {"XDG_RUNTIME_DIR", runtime.string()},
         {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (home.path() / "no-bus").string()},
         {"QT_QPA_PLATFORM", "xcb"}},
        std::chrono::seconds(60));

    EXPECT_TRUE(waitUntil(
        [&] {
            const auto log = contents(logFile);
            return log.find("No system tray is available") != std::string::npos &&
                   log.find("Checking... Velquin is not trusted") != std::string::npos;
        },
        15000))
        << contents(logFile);
    EXPECT_FALSE(velquin.waitForExit(std::chrono::milliseconds(500))) << contents(logFile);
}

} // namespace
} // namespace velquin
