#include "app/SimulatedRun.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace velquin {
namespace {

using Event = RecordingAnalytics::Event;
using Entries = std::vector<std::string>;

const Alert consentDialog{
    u"Velquin would like to listen to Control and Option key presses",
    u"For Velquin to operate correctly it has to be able to access text under the mouse cursor "
    u"in other applications and listen to Control and Option key presses, so it knows when to "
    u"popup a translation message for you. To do so, you need to allow Velquin to become an "
    u"Accessibility application.\n\nThis can be done by going into System "
    u"Preferences->Security & Privacy->Privacy->Accessibility and setting a checkbox near "
    u"Velquin in the list (if the checkbox is already set, please remove it and set it "
    u"again).\n\nVelquin does not listen to any buttons other than Control and Option and does "
    u"not read any other text apart from what you want to have translated.",
    u"Yes, let's do it", u"No, thanks", std::nullopt};
const Alert declinedDialog{u"You cannot use Velquin \U0001F61E",
                           u"Velquin cannot function without access to Accessibility features",
                           u"Exit", std::nullopt, std::nullopt};
const Alert monitorFailureDialog{
    u"Velquin couldn't register Control and Option shortcuts",
    u"To operate, Velquin needs to listen to Control and Option buttons keypresses. Please check "
    u"whether you have an antivirus on that blocks Velquin.",
    u"Quit", std::nullopt, std::nullopt};

constexpr char notTrustedLine[] = "Checking... Velquin is not trusted";

// A later launch: no welcome alert in the way.
struct LaterRun : SimulatedRun {
    LaterRun() { desktop.preferences.setBool("HasBeenLaunchedBefore", true); }
    std::size_t monitors() const {
        return desktop.keyEvents.globalMonitorCount() + desktop.keyEvents.localMonitorCount();
    }
};

TEST(TrustMonitorTest, TrustedAtStartInstallsBothMonitorsOnceAndAsksNothing) {
    LaterRun run;
    run.start();
    EXPECT_EQ(run.statusItem().menu(), run.app().statusItemMenuAppTrusted);
    EXPECT_EQ(run.desktop.keyEvents.globalMonitorCount(), 1u);
    EXPECT_EQ(run.desktop.keyEvents.localMonitorCount(), 1u);
    // The next trust check, and the write of the launch flag that start-up set.
    EXPECT_EQ(run.desktop.runLoop.pendingTimerCount(), 2u);

    run.desktop.runLoop.runFor(20.0);
    EXPECT_EQ(run.shell.journal.count("isProcessTrusted"), 5u);
    EXPECT_EQ(run.monitors(), 2u);
    EXPECT_TRUE(run.shell.alerts.shown().empty());
    EXPECT_TRUE(run.analytics.events.empty());
    EXPECT_FALSE(run.desktop.log.contains(notTrustedLine));

    // The local monitor feeds the gesture too, for the program's own windows.
    run.desktop.keyEvents.sendLocal(Keys::leftControlDown);
    run.desktop.runLoop.runFor(0.2);
    run.desktop.keyEvents.sendLocal(Keys::leftControlDown);
    EXPECT_TRUE(run.app().controlIsDoublePressed);
}

TEST(TrustMonitorTest, UntrustedAtStartAsksOnceInFrontThenWorksOnceGranted) {
    LaterRun run;
    run.shell.processTrust.setTrusted(false);
    run.start();

    const auto& journal = run.shell.journal.entries();
    const auto consent = std::find(journal.begin(), journal.end(),
                                   "alert Velquin would like to listen to Control and Option key "
                                   "presses");
    ASSERT_NE(consent, journal.end());
    EXPECT_EQ((Entries{consent - 2, consent + 3}),
              (Entries{"isProcessTrusted", "activateIgnoringOtherApps",
                       "alert Velquin would like to listen to Control and Option key presses",
                       "isProcessTrustedPromptingUser", "loadView PopOverViewController"}));
    EXPECT_EQ(run.shell.alerts.shown(), (std::vector<Alert>{consentDialog}));
    EXPECT_EQ(run.analytics.events,
              (std::vector<Event>{{"userAgreedToEnableAccessibility", 0, {}}}));
    EXPECT_EQ(run.shell.processTrust.systemPromptsShown(), 1);
    EXPECT_TRUE(run.desktop.log.contains(notTrustedLine));
    EXPECT_EQ(run.statusItem().menu(), run.app().statusItemMenuAppNotTrusted);
    EXPECT_EQ(run.monitors(), 0u);

    run.shell.processTrust.setTrusted(true);
    run.desktop.runLoop.runFor(5.0);
    EXPECT_EQ(run.statusItem().menu(), run.app().statusItemMenuAppTrusted);
    EXPECT_EQ(run.monitors(), 2u);
    run.startGesture();
    EXPECT_EQ(run.capture.elementCaptures, 1);
}

TEST(TrustMonitorTest, LosingAndRegainingTrustSwapsMenusAndMonitorsWithoutAskingAgain) {
    LaterRun run;
    run.shell.processTrust.setTrusted(false);
    run.start();
    run.shell.processTrust.setTrusted(true);
    run.desktop.runLoop.runFor(5.0);
    const auto titleBefore = run.app().destLanguageMenuItem->title();

    run.startGesture();
    ASSERT_TRUE(run.app().controlIsDoublePressed);
    run.shell.processTrust.setTrusted(false);
    run.desktop.runLoop.runFor(5.0);
    EXPECT_EQ(run.statusItem().menu(), run.app().statusItemMenuAppNotTrusted);
    EXPECT_EQ(run.monitors(), 0u);
    EXPECT_EQ(run.shell.alerts.shown().size(), 1u);
    // The gesture keeps its state while the monitors are gone.
    run.desktop.keyEvents.sendGlobal(Keys::leftControlUp);
    EXPECT_TRUE(run.app().controlIsDoublePressed);

    run.shell.processTrust.setTrusted(true);
    run.desktop.runLoop.runFor(5.0);
    EXPECT_EQ(run.statusItem().menu(), run.app().statusItemMenuAppTrusted);
    EXPECT_EQ(run.monitors(), 2u);
    EXPECT_EQ(run.app().destLanguageMenuItem->title(), titleBefore);
    run.desktop.keyEvents.sendGlobal(Keys::leftControlUp);
    EXPECT_FALSE(run.app().controlIsDoublePressed);
    EXPECT_EQ(run.analytics.events.front().name, "userAgreedToEnableAccessibility");
}

TEST(TrustMonitorTest, TrustLostForTheFirstTimeInARunAsksThen) {
    LaterRun run;
    run.start();
    run.shell.processTrust.setTrusted(false);
    run.desktop.runLoop.runFor(5.0);
    EXPECT_EQ(run.shell.alerts.shown(), (std::vector<Alert>{consentDialog}));
    run.desktop.runLoop.runFor(10.0);
    EXPECT_EQ(run.shell.alerts.shown().size(), 1u);
}

TEST(TrustMonitorTest, DecliningEndsTheProgramWithNoFurtherCheck) {
    for (const auto answer : {AlertResponse::Alternate, AlertResponse::Other}) {
        LaterRun run;
        run.shell.processTrust.setTrusted(false);
        run.shell.alerts.answerNext(answer);
        run.start();

        EXPECT_EQ(run.shell.alerts.shown(), (std::vector<Alert>{consentDialog, declinedDialog}));
        EXPECT_EQ(run.analytics.events,
                  (std::vector<Event>{{"userDeclinedToEnableAccessibility", 0, {}}}));
        EXPECT_EQ(run.shell.processTrust.systemPromptsShown(), 0);
        EXPECT_TRUE(run.shell.application.isTerminated());
        // Start-up goes no further.
        EXPECT_EQ(run.app().popOverViewController, nullptr);
        EXPECT_EQ(run.shell.journal.count("registerTypingModeObserver"), 0u);
        EXPECT_EQ(run.desktop.runLoop.pendingTimerCount(), 0u);
        run.desktop.runLoop.runFor(30.0);
        EXPECT_EQ(run.shell.journal.count("isProcessTrusted"), 1u);
    }
}

TEST(TrustMonitorTest, ARefusedMonitorEndsTheProgramAfterItsDialog) {
    LaterRun run;
    run.desktop.keyEvents.refuseMonitors(true);
    run.start();
    EXPECT_EQ(run.shell.alerts.shown(), (std::vector<Alert>{monitorFailureDialog}));
    EXPECT_TRUE(run.shell.application.isTerminated());
    EXPECT_EQ(run.monitors(), 0u);
    EXPECT_EQ(run.app().popOverViewController, nullptr);
    EXPECT_EQ(run.desktop.runLoop.pendingTimerCount(), 0u);
}

TEST(TrustMonitorTest, MakeTrustedAsksTheSystemWithItsPrompt) {
    LaterRun run;
    run.shell.processTrust.setTrusted(false);
    run.start();
    ASSERT_EQ(run.shownItem(0).title(), u"Make Velquin trusted");
    run.statusItem().chooseItem({0});
    EXPECT_EQ(run.shell.journal.count("isProcessTrustedPromptingUser"), 2u);
    EXPECT_EQ(run.shell.processTrust.systemPromptsShown(), 2);
    EXPECT_EQ(run.shell.alerts.shown().size(), 1u);
}

} // namespace
} // namespace velquin
