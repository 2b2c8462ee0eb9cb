#include "gesture/GestureFixture.h"

#include <functional>
#include <vector>

namespace velquin {
namespace {

constexpr FlagsChangedEvent superDown{ModifierFlags::Command, 55};
constexpr FlagsChangedEvent superUp{0, 55};
constexpr FlagsChangedEvent shiftDown{ModifierFlags::Shift, 56};
constexpr FlagsChangedEvent shiftUp{0, 56};

class DesktopTriggerTest : public GestureFixture {
protected:
    DesktopTriggerTest() {
        desktop.workspace.setRunningApplications({{10, "org.example.editor", true}});
        controller.ownProcessIdentifier = 99;
    }
    void trigger() { controller.translationTriggered(); }
    // A tap of left Control that Velquin hears, as KWin's binding sees it: its trigger, if
    // any, comes at the release.
    void tapControl(const std::function<void()>& atRelease = {}) {
        // Apart from any earlier press, so that it is no double press.
        desktop.runLoop.runFor(1);
        send(Keys::leftControlDown);
        desktop.runLoop.runFor(0.1);
        send(Keys::leftControlUp);
        if (atRelease) {
            atRelease();
        }
    }
};

TEST_F(DesktopTriggerTest, TheTriggersPopoverStaysUntilItsTimeout) {
    trigger();
    ASSERT_EQ(popover.showings.size(), 1u);
    EXPECT_EQ(popover.showings[0].text, u"Hello");
    EXPECT_TRUE(desktop.log.contains("Trigger: translate"));
    ASSERT_EQ(desktop.http.requestCount(), 1u);
    EXPECT_EQ(requestedLanguage(0), "de");

    desktop.runLoop.runFor(9.9);
    EXPECT_TRUE(popover.shown);
    // A timeout before the reply cancels the request, as a release of the gesture does.
    desktop.runLoop.runFor(0.2);
    EXPECT_FALSE(popover.shown);
    EXPECT_TRUE(desktop.http.wasCancelled(0));
}

TEST_F(DesktopTriggerTest, TheTimeoutIsTheControllers) {
    controller.triggeredPopoverSeconds = 3;
    trigger();
    desktop.runLoop.runFor(2.9);
    EXPECT_TRUE(popover.shown);
    desktop.runLoop.runFor(0.2);
    EXPECT_FALSE(popover.shown);
}

TEST_F(DesktopTriggerTest, WhatEndsThePopoverAndWhatDoesNot) {
    struct Case {
        const char* name;
        std::function<void()> after;
        bool shownAfterASecond;
    };
    const Case cases[] = {
        {"nothing", [] {}, true},
        {"a modifier tapped",
         [this] {
             send(shiftDown);
             sendAfter(0.1, shiftUp);
         },
         false},
        // Nothing ends while the key is still down.
        {"a modifier held", [this] { send(shiftDown); }, true},
        // GNOME runs its binding while the binding's modifier is down: its release is its own.
        {"the release of a key held at the trigger", [this] { send(superUp); }, true},
        {"another application in front",
         [this] {
             desktop.workspace.setRunningApplications(
                 {{10, "org.example.editor", false}, {11, "org.example.terminal", true}});
         },
         false},
        {"no application in front", [this] { desktop.workspace.setRunningApplications({}); },
         false},
        // A compositor that gives Velquin's popover the focus.
        {"Velquin's own window in front",
         [this] {
             desktop.workspace.setRunningApplications(
                 {{10, "org.example.editor", false}, {99, "velquin", true}});
         },
         true},
        {"the same application still in front",
         [this] {
             desktop.workspace.setRunningApplications(
                 {{11, "org.example.terminal", false}, {10, "org.example.editor", true}});
         },
         true},
    };
    for (const auto& c : cases) {
        send(superDown);
        trigger();
        c.after();
        desktop.runLoop.runFor(1.0);
        EXPECT_EQ(popover.shown, c.shownAfterASecond) << c.name;
        // The next case starts from a hidden popover, nothing held and the editor in front.
        desktop.runLoop.runFor(10);
        send(superUp);
        send(shiftUp);
        desktop.workspace.setRunningApplications({{10, "org.example.editor", true}});
        ASSERT_FALSE(popover.shown) << c.name;
    }
}

TEST_F(DesktopTriggerTest, ASecondTriggerPastesTheTranslationAndEndsThePopover) {
    trigger();
    answer(0, "Hallo");
    desktop.runLoop.runFor(2);
    trigger();
    EXPECT_EQ(capture.pastes, (std::vector<std::u16string>{u"Hallo"}));
    EXPECT_TRUE(desktop.log.contains("Trigger: paste"));
    EXPECT_FALSE(popover.shown);
    EXPECT_EQ(capture.elementCaptures, 1);

    // The next one translates again, and its timeout is its own.
    desktop.runLoop.runFor(8.5);
    trigger();
    EXPECT_EQ(capture.elementCaptures, 2);
    desktop.runLoop.runFor(9.9);
    EXPECT_TRUE(popover.shown);
}

// KWin's Control tap: Velquin hears the tap (GTK 3, Qt) and the trigger comes at its release,
// before or after the release is heard.
TEST_F(DesktopTriggerTest, TheBindingsOwnTapPastesInsteadOfEndingThePopover) {
    tapControl([this] { trigger(); });
    answer(0, "Hallo");
    desktop.runLoop.runFor(1);
    EXPECT_TRUE(popover.shown);

    tapControl([this] {
        desktop.runLoop.runFor(0.01);
        trigger();
    });
    EXPECT_EQ(capture.pastes, (std::vector<std::u16string>{u"Hallo"}));
    EXPECT_FALSE(popover.shown);

    desktop.runLoop.runFor(1);
    send(Keys::leftControlDown);
    desktop.runLoop.runFor(0.1);
    trigger();
    EXPECT_TRUE(popover.shown);
    send(Keys::leftControlUp);
    desktop.runLoop.runFor(0.01);
    trigger();
    EXPECT_EQ(capture.pastes.size(), 2u);
}

TEST_F(DesktopTriggerTest, NothingCapturedSaysSoAndTheSecondTriggerPastesNothing) {
    controller.lastTranslatedText = u"earlier";
    capture.textUnderPointer.reset();
    trigger();
    ASSERT_EQ(popover.showings.size(), 1u);
    EXPECT_EQ(popover.field, (AttributedString{u"No text to translate", NamedColor::Gray}));
    EXPECT_EQ(desktop.http.requestCount(), 0u);
    desktop.runLoop.runFor(3);
    EXPECT_TRUE(popover.shown);

    trigger();
    EXPECT_TRUE(capture.pastes.empty());
    EXPECT_FALSE(popover.shown);
}

TEST_F(DesktopTriggerTest, TheHeldGestureKeepsThePopoverItOwns) {
    // During the hold, and at its release (KWin's tap fires then too), a trigger does nothing.
    startGesture();
    trigger();
    EXPECT_EQ(capture.elementCaptures, 1);
    sendAfter(0.5, Keys::leftControlUp);
    trigger();
    EXPECT_EQ(capture.elementCaptures, 1);
    EXPECT_FALSE(popover.shown);
    EXPECT_TRUE(capture.pastes.empty());

    // Later it translates.
    desktop.runLoop.runFor(1);
    trigger();
    EXPECT_EQ(capture.elementCaptures, 2);
    EXPECT_TRUE(popover.shown);
}

TEST_F(DesktopTriggerTest, AHoldBegunOverTheTriggersPopoverOutlastsItsTimeout) {
    trigger();
    desktop.runLoop.runFor(5);
    startGesture();
    desktop.runLoop.runFor(6);
    EXPECT_TRUE(popover.shown);
    EXPECT_EQ(popover.showings.size(), 1u);
    send(Keys::leftControlUp);
    EXPECT_FALSE(popover.shown);
    desktop.runLoop.runFor(1);
    EXPECT_FALSE(popover.shown);
}

// The capture and the paste run the run loop, where the next trigger can arrive.
TEST_F(DesktopTriggerTest, ATriggerDuringTheCaptureOrThePasteIsNotAnotherOne) {
    capture.duringCapture = [this] {
        capture.duringCapture = nullptr;
        trigger();
    };
    trigger();
    EXPECT_EQ(capture.elementCaptures, 1);
    EXPECT_TRUE(capture.pastes.empty());
    EXPECT_TRUE(popover.shown);

    answer(0, "Hallo");
    capture.duringPaste = [this] {
        capture.duringPaste = nullptr;
        trigger();
    };
    trigger();
    EXPECT_EQ(capture.pastes.size(), 1u);
    EXPECT_EQ(capture.elementCaptures, 1);
    EXPECT_FALSE(popover.shown);
    desktop.runLoop.runFor(11);
    EXPECT_EQ(popover.hides, 1);
}

} // namespace
} // namespace velquin
