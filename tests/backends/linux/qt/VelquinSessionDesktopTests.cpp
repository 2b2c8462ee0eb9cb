#include "ChildProcess.h"
#include "QtWait.h"
#include "TestDesktop.h"
#include "TestX11Desktop.h"
#include "TinyTrayHost.h"
#include "VelquinUnderTest.h"
#include "support/TemporaryDirectory.h"

#include <csignal>
#include <gtest/gtest.h>

namespace velquin {
namespace {

TEST(VelquinSession, WithoutADisplayThatAnswersItSaysWhyAndExitsWithStatusOne) {
    struct Case {
        const char* setup;
        const char* reason;
    };
    const Case cases[] = {
        {"unset DISPLAY WAYLAND_DISPLAY XDG_SESSION_TYPE",
         "neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {"unset DISPLAY; export WAYLAND_DISPLAY=vq-none-4093",
         "cannot connect to the Wayland display vq-none-4093"},
        {"unset WAYLAND_DISPLAY XDG_SESSION_TYPE; export DISPLAY=:4093",
         "cannot open display :4093"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.setup);
        TemporaryDirectory folder;
        const auto logFile = folder.path() / "stderr";
        const int status =
            runToEnd({"sh", "-c", std::string(testCase.setup) + "; exec \"$0\" 2>\"$1\"",
                      VELQUIN_EXECUTABLE, logFile.string()},
                     {{"XDG_CONFIG_HOME", (folder.path() / "config").string()},
                      {"XDG_RUNTIME_DIR", folder.path().string()}});
        EXPECT_EQ(status, 1);
        EXPECT_EQ(contents(logFile), std::string("Velquin needs an X11 or a Wayland session: ") +
                                         testCase.reason + "\n");
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "config"));
    }
}

// Logout sends SIGTERM; a terminal sends SIGINT or SIGHUP. Each ends Velquin as its Quit item
// does, here with the accessibility dialog open.
TEST(VelquinSession, TerminationSignalsEndItTheOrdinaryWay) {
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signalNumber);
        VelquinHome home;
        RunningVelquin velquin(home.folder.path() / "velquin.log",
                               home.environment(TestX11Desktop::display().name()));
        ASSERT_TRUE(velquin.started()) << velquin.log();
        ASSERT_EQ(kill(velquin.pid, signalNumber), 0);
        EXPECT_EQ(velquin.process.waitForExit(std::chrono::seconds(10)), 0) << velquin.log();
        EXPECT_TRUE(contains(velquin.log(), "Quitting on signal " + std::to_string(signalNumber)))
            << velquin.log();
        EXPECT_TRUE(home.wroteStartUpFlag());
    }
}

// The second start finds the first by its name on the session bus, or with no session bus by
// its lock file, and leaves before it reads or writes anything.
TEST(VelquinSession, ASecondVelquinSaysSoAndLeavesTheFirstAlone) {
    for (const bool withSessionBus : {true, false}) {
        SCOPED_TRACE(withSessionBus ? "session bus" : "lock file");
        std::optional<TestSessionBus> bus;
        if (withSessionBus) {
            bus.emplace(TestX11Desktop::display());
        }
        VelquinHome home;
        const auto environment =
            home.environment(TestX11Desktop::display().name(), bus ? bus->address() : "");
        RunningVelquin first(home.folder.path() / "first.log", environment);
        ASSERT_TRUE(first.started()) << first.log();
        // The first one's start-up changes are on disk half a second after the last of them.
        std::string preferencesBefore;
        auto unchangedSince = std::chrono::steady_clock::now();
        ASSERT_TRUE(waitUntil([&] {
            const auto now = std::chrono::steady_clock::now();
            if (const auto current = contents(home.preferences); current != preferencesBefore) {
                preferencesBefore = current;
                unchangedSince = now;
            }
            return home.wroteStartUpFlag() && now - unchangedSince > std::chrono::seconds(2);
        }));

        const auto secondLog = home.folder.path() / "second.log";
        EXPECT_EQ(
            runToEnd({"sh", "-c", "exec \"$0\" 2>\"$1\"", VELQUIN_EXECUTABLE, secondLog.string()},
                     environment),
            0);
        EXPECT_EQ(contents(secondLog), "Velquin is already running.\n");
        EXPECT_FALSE(first.process.waitForExit(std::chrono::milliseconds(500))) << first.log();
        EXPECT_EQ(contents(home.preferences), preferencesBefore);
    }
}

// Qt ends the process with exit(1) when its X server goes away: no abort, and the preferences
// file is whole afterwards.
TEST(VelquinSession, LosingTheXServerEndsItWithStatusOneAndThePreferencesWhole) {
    std::optional<TestDisplay> display;
    display.emplace();
    VelquinHome home;
    RunningVelquin velquin(home.folder.path() / "velquin.log", home.environment(display->name()));
    ASSERT_TRUE(velquin.started()) << velquin.log();
    display.reset();
    EXPECT_EQ(velquin.process.waitForExit(std::chrono::seconds(10)), 1) << velquin.log();
    EXPECT_TRUE(home.wroteStartUpFlag()) << contents(home.preferences);
}

// A tray that starts after Velquin still gets its status item.
TEST(VelquinSession, ATrayStartedLaterGetsTheStatusItem) {
    TestDisplay display;
    VelquinHome home;
    RunningVelquin velquin(home.folder.path() / "velquin.log", home.environment(display.name()));
    ASSERT_TRUE(velquin.started()) << velquin.log();
    ASSERT_TRUE(contains(velquin.log(), "No system tray is available"));
    TinyTrayHost tray(display.name());
    EXPECT_TRUE(tray.waitForDockRequest(std::chrono::seconds(10)).has_value()) << velquin.log();
}

} // namespace
} // namespace velquin
