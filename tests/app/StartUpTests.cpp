#include "app/SimulatedRun.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace velquin {
namespace {

using Event = RecordingAnalytics::Event;
using Entries = std::vector<std::string>;

constexpr char welcomeMessage[] = "Welcome To Velquin! \xF0\x9F\x98\x8B";

TEST(StartUpTest, FirstLaunchWelcomesBeforeTheStatusItemAndRunsEveryStepInOrder) {
    SimulatedRun run;
    bool statusItemDuringWelcome = true;
    std::size_t eventsDuringWelcome = 1;
    run.shell.alerts.whileShown = [&](const Alert&) {
        statusItemDuringWelcome = !run.shell.statusBar.items().empty();
        eventsDuringWelcome = run.analytics.events.size();
    };
    run.start();

    EXPECT_EQ(
        run.shell.journal.entries(),
        (Entries{"applicationDidFinishLaunching", "moveToApplicationsFolderIfNecessary",
                 "setSendsSystemProfile", std::string("alert ") + welcomeMessage, "addToLoginItems",
                 "statusItemWithLength", "isInLoginItems", "isProcessTrusted",
                 "loadView PopOverViewController", "registerTypingModeObserver", "loadWindow"}));
    ASSERT_EQ(run.shell.alerts.shown().size(), 1u);
    EXPECT_EQ(run.shell.alerts.shown()[0],
              (Alert{u"Welcome To Velquin! \U0001F60B",
                     u"To translate some text, point your mouse cursor over a piece of text on "
                     u"your screen, and quickly do the following: Press Control key \u2192 "
                     u"Release Control key \u2192 Again press AND HOLD Control key (to read the "
                     u"translation) \u2192 Release Control (to hide the translation).\n\nIf "
                     u"you've selected a piece of text, you can replace it with the translation "
                     u"while holding Control by pressing Option \u2325",
                     std::nullopt, std::nullopt, std::nullopt}));
    EXPECT_FALSE(statusItemDuringWelcome);
    EXPECT_EQ(eventsDuringWelcome, 0u);
    EXPECT_EQ(run.analytics.events, (std::vector<Event>{{"firstLaunchEver", 0, {}}}));
    EXPECT_TRUE(run.shell.loginItems.contains());
    EXPECT_EQ(run.shell.updater.backgroundChecks(), 0);
    EXPECT_TRUE(run.shell.updater.sendsSystemProfile());
    EXPECT_TRUE(run.desktop.preferences.boolForKey("HasBeenLaunchedBefore"));
    EXPECT_TRUE(run.desktop.preferences.boolForKey("HasBeenLaunchedAtLeastOnce"));

    EXPECT_NE(run.app().googleTranslator, nullptr);
    EXPECT_NE(run.app().popOverViewController, nullptr);
    EXPECT_NE(run.app().preferencesWindowController, nullptr);
    EXPECT_EQ(run.app().lastControlKeyPressedTime, run.desktop.clock.now());
}

TEST(StartUpTest, TheLaunchKeysDecideWelcomeAndUpdateCheckIndependently) {
    struct Case {
        const char* name;
        bool launchedBefore;
        bool launchedAtLeastOnce;
        bool welcomed;
        int backgroundChecks;
    };
    const Case cases[] = {
        {"first launch", false, false, true, 0},
        {"later launch", true, true, false, 1},
        {"only HasBeenLaunchedBefore removed", false, true, true, 1},
        {"only HasBeenLaunchedAtLeastOnce removed", true, false, false, 0},
    };
    for (const auto& c : cases) {
        SimulatedRun run;
        if (c.launchedBefore) {
            run.desktop.preferences.setBool("HasBeenLaunchedBefore", true);
        }
        if (c.launchedAtLeastOnce) {
            run.desktop.preferences.setBool("HasBeenLaunchedAtLeastOnce", true);
        }
        run.start();

        const std::size_t expectedWelcomes = c.welcomed ? 1 : 0;
        EXPECT_EQ(run.shell.alerts.shown().size(), expectedWelcomes) << c.name;
        EXPECT_EQ(run.analytics.events.size(), expectedWelcomes) << c.name;
        EXPECT_EQ(run.shell.journal.count("addToLoginItems"), expectedWelcomes) << c.name;
        EXPECT_EQ(run.shell.updater.backgroundChecks(), c.backgroundChecks) << c.name;
        EXPECT_TRUE(run.desktop.preferences.boolForKey("HasBeenLaunchedBefore")) << c.name;
        EXPECT_TRUE(run.desktop.preferences.boolForKey("HasBeenLaunchedAtLeastOnce")) << c.name;
    }
}

TEST(StartUpTest, QuittingFromEitherMenuEndsNormallyAndFlushesTheStore) {
    struct Case {
        const char* name;
        bool trusted;
        std::size_t quitIndex;
    };
    const Case cases[] = {{"full menu", true, 4}, {"reduced menu", false, 1}};
    for (const auto& c : cases) {
        TemporaryDirectory folder;
        const auto file = folder.path() / "preferences.json";
        {
            SimulatedRun run(file);
            run.shell.processTrust.setTrusted(c.trusted);
            run.start();
            run.desktop.preferences.setInteger("totalTranslationsMadeCounter", 7);
            ASSERT_EQ(run.shownItem(c.quitIndex).title(), u"Quit Velquin") << c.name;
            ASSERT_TRUE(run.statusItem().chooseItem({c.quitIndex})) << c.name;
            EXPECT_TRUE(run.shell.application.isTerminated()) << c.name;
        }
        SimLog log;
        PreferencesStore reread(log, file);
        EXPECT_EQ(reread.integerForKey("totalTranslationsMadeCounter"), 7) << c.name;
    }
}

TEST(StartUpTest, ClosingTheLastWindowLeavesTheProgramRunning) {
    SimulatedRun run;
    run.start();
    run.shell.application.closeLastWindow();
    EXPECT_FALSE(run.shell.application.isTerminated());
}

TEST(StartUpTest, SettingsItemsCheckForUpdatesAndShowThePreferencesInFront) {
    SimulatedRun run;
    run.start();
    run.shell.journal.clear();

    ASSERT_TRUE(run.statusItem().chooseItem({0, 0}));
    const auto* checkItem = run.shownItem(0).submenu()->items().at(0).get();
    EXPECT_EQ(run.shell.updater.userChecks(), (std::vector<const MenuItem*>{checkItem}));

    ASSERT_TRUE(run.statusItem().chooseItem({0, 2}));
    EXPECT_EQ(run.shell.journal.entries(),
              (Entries{"checkForUpdates", "showWindow", "activateIgnoringOtherApps"}));
}

TEST(StartUpTest, AutostartFollowsItsCheckMarkNotTheSystemList) {
    SimulatedRun run;
    run.desktop.preferences.setBool("HasBeenLaunchedBefore", true);
    run.shell.loginItems.setContains(true);
    run.start();
    auto& autostart = *run.shownItem(0).submenu()->items().at(1);
    ASSERT_EQ(autostart.title(), u"Autostart when OS X starts");
    EXPECT_EQ(autostart.state(), MenuItemState::On);

    // Removed in the system's settings: the mark stays until the next start.
    run.shell.loginItems.setContains(false);
    EXPECT_EQ(autostart.state(), MenuItemState::On);
    run.shell.journal.clear();
    run.statusItem().chooseItem({0, 1});
    EXPECT_EQ(autostart.state(), MenuItemState::Off);
    run.statusItem().chooseItem({0, 1});
    EXPECT_EQ(autostart.state(), MenuItemState::On);
    EXPECT_TRUE(run.shell.loginItems.contains());

    autostart.setState(MenuItemState::Mixed);
    run.statusItem().chooseItem({0, 1});
    EXPECT_EQ(autostart.state(), MenuItemState::On);
    run.app().setAutostartWithOSX(nullptr);
    EXPECT_EQ(autostart.state(), MenuItemState::On);
    EXPECT_EQ(run.shell.journal.entries(),
              (Entries{"removeFromLoginItems", "addToLoginItems", "addToLoginItems"}));
}

} // namespace
} // namespace velquin
