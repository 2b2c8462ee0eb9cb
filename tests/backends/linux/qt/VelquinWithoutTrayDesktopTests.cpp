#include "FakeNotificationServer.h"
#include "QtWait.h"
#include "TestDesktop.h"
#include "TestX11Desktop.h"
#include "VelquinUnderTest.h"
#include "platform/services/PreferencesStore.h"
#include "platform/services/StderrLog.h"

#include <gtest/gtest.h>
#include <optional>

namespace velquin {
namespace {

constexpr char noTrayTitle[] = "Velquin runs without its icon";

// The body of the no-tray notification `server` got, if it got one.
std::optional<std::string> noTrayNotification(const FakeNotificationServer& server) {
    for (const auto& call : server.calls()) {
        const auto arguments = call.arguments();
        if (arguments.size() == 8 && arguments.at(3).toString() == noTrayTitle) {
            return arguments.at(4).toString().toStdString();
        }
    }
    return std::nullopt;
}

// The real program on a desktop that hosts no tray and has no session bus: it must keep
// running, say why there is no status item, and ask for accessibility access.
TEST(VelquinWithoutTray, StartsLogsThatNoTrayIsAvailableAndKeepsRunning) {
    VelquinHome home;
    {
        // Launched at least once too: start-up as on any later day.
        StderrLog log;
        PreferencesStore preferences(log, home.preferences);
        preferences.setBool("HasBeenLaunchedAtLeastOnce", true);
        ASSERT_TRUE(preferences.synchronize());
    }
    auto environment = home.environment(TestX11Desktop::display().name());
    environment["QT_QPA_PLATFORM"] = "xcb";
    RunningVelquin velquin(home.folder.path() / "velquin.log", environment);

    EXPECT_TRUE(waitUntil([&] {
        const auto log = velquin.log();
        return contains(log, "No system tray is available") &&
               contains(log, "Checking... Velquin is not trusted");
    })) << velquin.log();
    EXPECT_FALSE(velquin.process.waitForExit(std::chrono::milliseconds(500))) << velquin.log();
}

// Stock GNOME hosts no tray: the desktop's notification says what to install and enable, and
// how to reach the menu meanwhile; with the notification shown, no window opens as well.
TEST(VelquinWithoutTray, TheNotificationNamesTheFixForThisDesktop) {
    const TestSessionBus bus(TestX11Desktop::display());
    const FakeNotificationServer server(bus.address(), true);
    ASSERT_TRUE(server.registered());
    VelquinHome home;
    auto environment = home.environment(TestX11Desktop::display().name(), bus.address());
    environment["XDG_CURRENT_DESKTOP"] = "ubuntu:GNOME";
    RunningVelquin velquin(home.folder.path() / "velquin.log", environment);
    ASSERT_TRUE(velquin.started()) << velquin.log();

    ASSERT_TRUE(waitUntil([&] { return noTrayNotification(server).has_value(); }, 30000))
        << velquin.log();
    const auto body = *noTrayNotification(server);
    EXPECT_TRUE(contains(body, "install the package gnome-shell-extension-appindicator")) << body;
    EXPECT_TRUE(contains(body, "AppIndicator and KStatusNotifierItem Support")) << body;
    EXPECT_TRUE(contains(body, "velquin --preferences")) << body;
    waitUntil([] { return false; }, 1000);
    EXPECT_FALSE(showsStatusMenuWindow(velquin.pid, TestX11Desktop::display().name()));
}

// No notification server answers: the same words show in Velquin's menu window.
TEST(VelquinWithoutTray, WithoutANotificationServerTheNoticeShowsInAWindow) {
    const TestSessionBus bus(TestX11Desktop::display());
    VelquinHome home;
    RunningVelquin velquin(home.folder.path() / "velquin.log",
                           home.environment(TestX11Desktop::display().name(), bus.address()));
    ASSERT_TRUE(velquin.started()) << velquin.log();

    EXPECT_TRUE(waitUntil(
        [&] { return showsStatusMenuWindow(velquin.pid, TestX11Desktop::display().name()); },
        30000))
        << velquin.log();
    EXPECT_TRUE(contains(velquin.log(), "Notification not shown, no notification server answered"))
        << velquin.log();
}

// velquin --preferences shows the menu's window in the Velquin that runs, which a second start
// asks over the session bus, or in the one it starts; found only by its lock file, the one that
// runs cannot be asked, and the second start says so.
TEST(VelquinWithoutTray, PreferencesShowsTheMenuWindowInTheVelquinThatRunsOrInANewOne) {
    const auto& display = TestX11Desktop::display().name();
    {
        SCOPED_TRACE("a new one");
        const TestSessionBus bus(TestX11Desktop::display());
        // Shown, the notification opens no window.
        const FakeNotificationServer server(bus.address(), true);
        VelquinHome home;
        RunningVelquin velquin(home.folder.path() / "velquin.log",
                               home.environment(display, bus.address()), {"--preferences"});
        EXPECT_TRUE(waitUntil([&] { return showsStatusMenuWindow(velquin.pid, display); }))
            << velquin.log();
    }
    {
        SCOPED_TRACE("the one that runs");
        const TestSessionBus bus(TestX11Desktop::display());
        const FakeNotificationServer server(bus.address(), true);
        VelquinHome home;
        const auto environment = home.environment(display, bus.address());
        RunningVelquin first(home.folder.path() / "first.log", environment);
        ASSERT_TRUE(first.started()) << first.log();
        EXPECT_FALSE(showsStatusMenuWindow(first.pid, display));

        const auto secondLog = home.folder.path() / "second.log";
        // While this process answers the notification server's calls.
        std::optional<int> status;
        RunningVelquin second(secondLog, environment, {"--preferences"});
        ASSERT_TRUE(waitUntil([&] {
            status = second.process.waitForExit(std::chrono::milliseconds(0));
            return status.has_value();
        }));
        EXPECT_EQ(status, 0);
        EXPECT_EQ(contents(secondLog), "Velquin is already running.\n");
        EXPECT_TRUE(waitUntil([&] { return showsStatusMenuWindow(first.pid, display); }))
            << first.log();
    }
    {
        SCOPED_TRACE("no session bus");
        VelquinHome home;
        const auto environment = home.environment(display);
        RunningVelquin first(home.folder.path() / "first.log", environment);
        ASSERT_TRUE(first.started()) << first.log();
        const auto secondLog = home.folder.path() / "second.log";
        RunningVelquin second(secondLog, environment, {"--preferences"});
        EXPECT_EQ(second.process.waitForExit(std::chrono::seconds(30)), 1);
        EXPECT_TRUE(contains(contents(secondLog),
                             "The Velquin that runs could not be asked to show its menu"))
            << contents(secondLog);
    }
}

} // namespace
} // namespace velquin
