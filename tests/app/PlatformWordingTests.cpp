#include "app/SimulatedRun.h"
#include "platform/services/Text.h"

#include <gtest/gtest.h>

namespace velquin {
namespace {

// Another platform's words, unlike every word of the default ones.
SimPlatformWording::Words otherWords() {
    return {u"Opt", u"", u"Start at login", u"To do so, turn X on.\n\nX is in the settings.",
            u"Check Y."};
}

TEST(PlatformWordingTest, TheWelcomeConsentAndMenuTakeThePlatformsWords) {
    SimulatedRun run;
    run.shell.wording.words = otherWords();
    run.shell.processTrust.setTrusted(false);
    run.start();
    run.shell.processTrust.setTrusted(true);
    run.desktop.runLoop.runFor(5.0);

    const auto& shown = run.shell.alerts.shown();
    ASSERT_EQ(shown.size(), 2u);
    // No symbol: the name ends the text.
    EXPECT_TRUE(shown[0].informativeText.ends_with(
        u"you can replace it with the translation while holding Control by pressing Opt"))
        << toUtf8(shown[0].informativeText);
    EXPECT_EQ(shown[1].messageText, u"Velquin would like to listen to Control and Opt key presses");
    EXPECT_EQ(shown[1].informativeText,
              u"For Velquin to operate correctly it has to be able to access text under the mouse "
              u"cursor in other applications and listen to Control and Opt key presses, so it "
              u"knows when to popup a translation message for you. To do so, turn X on.\n\nX is "
              u"in the settings.\n\nVelquin does not listen to any buttons other than Control "
              u"and Opt and does not read any other text apart from what you want to have "
              u"translated.");
    EXPECT_EQ(run.shownItem(0).submenu()->items().at(1)->title(), u"Start at login");
}

TEST(PlatformWordingTest, TheMonitorFailureTakesThePlatformsWords) {
    SimulatedRun run;
    run.shell.wording.words = otherWords();
    run.desktop.preferences.setBool("HasBeenLaunchedBefore", true);
    run.desktop.keyEvents.refuseMonitors(true);
    run.start();
    EXPECT_EQ(
        run.shell.alerts.shown(),
        (std::vector<Alert>{{u"Velquin couldn't register Control and Opt shortcuts",
                             u"To operate, Velquin needs to listen to Control and Opt buttons "
                             u"keypresses. Check Y.",
                             u"Quit", std::nullopt, std::nullopt}}));
}

} // namespace
} // namespace velquin
