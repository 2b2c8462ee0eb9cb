#include "capture/AccessibilityTextCapture.h"
#include "capture/CaptureFixture.h"
#include "fakes/GestureKeys.h"
#include "fakes/RecordingAnalytics.h"
#include "fakes/RecordingPopover.h"
#include "fakes/SimulatedControllerServices.h"
#include "gesture/TranslationController.h"
#include "platform/services/CurlHttpSession.h"
#include "support/TestHttpsServer.h"

namespace velquin {
namespace {

constexpr double realWaitSeconds = 30;

// The translation controller composed with the accessibility capture, on the simulated editor
// of the fixture, translating through a local HTTPS endpoint.
class CaptureGestureOverHttpsTest : public CaptureFixture {
protected:
    CaptureGestureOverHttpsTest() {
        server.replyWith({.body = R"([[["Hallo","Hello",null,null,10]],null,"en"])"});
        desktop.workspace.setRunningApplications({{editor.pid(), "com.example.editor", true}});
        controller.googleTranslator =
            std::make_unique<GoogleTranslateByURL>(http, desktop.log, server.host(), "gtx");
        controller.currentDstLanguageCode = "de";
    }

    void press(const FlagsChangedEvent& event, double after) {
        desktop.runLoop.runFor(after);
        controller.keyboardTapEvent(event);
    }

    // The session goes before the server it talks to and before the desktop's run loop that
    // its completions post to.
    TestHttpsServer server;
    CurlHttpSession http{{server.caBundlePath()}};
    AccessibilityTextCapture capture;
    RecordingPopover popover;
    RecordingAnalytics analytics;
    TranslationController controller{
        simulatedControllerServices(desktop, capture, popover, analytics)};
};

TEST_F(CaptureGestureOverHttpsTest, TheGestureTranslatesTheSelectionAndOptionPastesItOverIt) {
    startGesture(desktop.runLoop, tapsInto(controller));

    ASSERT_EQ(popover.showings.size(), 1u);
    EXPECT_EQ(popover.showings[0].text, u"Hello");
    EXPECT_EQ(desktop.pasteboard.items(), restored(userItems()));
    ASSERT_TRUE(desktop.runLoop.runUntil([&] { return !controller.lastTranslatedText.empty(); },
                                         realWaitSeconds));
    EXPECT_EQ(controller.lastTranslatedText, u"Hallo");
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].target,
              "/translate_a/single?client=gtx&sl=auto&tl=de&dt=t&q=Hello");

    press(Keys::leftOptionDown, 0.1);

    EXPECT_EQ(editor.text(), u"Hallo world");
    EXPECT_EQ(editor.pasteItem().pressCount(), 1);
    EXPECT_EQ(desktop.pasteboard.items(), restored(userItems()));

    press(Keys::leftOptionUp, 0.1);
    press(Keys::leftControlUp, 0.1);
    EXPECT_FALSE(popover.shown);
}

} // namespace
} // namespace velquin
