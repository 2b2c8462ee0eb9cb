#include "analytics/AnalyticsManagerSender.h"
#include "backends/sim/SimDesktop.h"
#include "backends/sim/SimMachineIdentity.h"
#include "backends/sim/SimPlatformInstallation.h"
#include "fakes/GestureKeys.h"
#include "fakes/RecordingPopover.h"
#include "fakes/RecordingTextCapture.h"
#include "fakes/SimulatedControllerServices.h"
#include "gesture/TranslationController.h"
#include "platform/services/CurlHttpSession.h"
#include "platform/services/Settings.h"
#include "support/Recorder.h"
#include "support/TestHttpsServer.h"

#include <gtest/gtest.h>

namespace velquin {
namespace {

using Request = TestHttpsServer::Request;
constexpr double realWaitSeconds = 30;

// The road of a gesture with nothing simulated past the seam's HTTP session: requests go over
// TLS to a local endpoint that answers translations and takes the analytics events.
class GestureOverHttpsTest : public ::testing::Test {
protected:
    GestureOverHttpsTest() {
        server.setHandler([this](const Request& request) {
            TestHttpsServer::Reply reply;
            if (request.target.starts_with("/analytics/")) {
                analyticsPosts.add(request);
            } else {
                translationRequests.add(request);
                reply.neverFinishes = holdTranslations;
                reply.body = R"([[["Hallo Welt","Hello world",null,null,10]],null,"en"])";
            }
            return reply;
        });
        settings.analyticsBaseUrl = "https://" + server.host();
        platform.entries.http = &http;
        platform.entries.settings = &settings;
        platform.entries.machineIdentity = &identity;
        controller.googleTranslator =
            std::make_unique<GoogleTranslateByURL>(http, desktop.log, server.host(), "gtx");
        controller.currentDstLanguageCode = "de";
        capture.textUnderPointer = u"Hello world";
    }

    void startGesture() { velquin::startGesture(desktop.runLoop, tapsInto(controller)); }
    void releaseGesture() {
        desktop.runLoop.runFor(0.1);
        controller.keyboardTapEvent(Keys::leftControlUp);
    }

    std::atomic<bool> holdTranslations = false;
    Recorder<Request> translationRequests;
    Recorder<Request> analyticsPosts;
    // After what its handler writes to, so that it stops first: a request can still be arriving
    // when a test ends.
    TestHttpsServer server;
    SimDesktop desktop;
    // After the run loop its completions post to, so that it is gone first.
    CurlHttpSession http{{server.caBundlePath()}};
    SimMachineIdentity identity;
    Settings settings;
    SimPlatformInstallation platform{desktop};
    RecordingTextCapture capture;
    RecordingPopover popover;
    AnalyticsManagerSender analytics;
    TranslationController controller{
        simulatedControllerServices(desktop, capture, popover, analytics)};
};

TEST_F(GestureOverHttpsTest, ATranslationArrivesOnTheMainQueueAndIsCounted) {
    startGesture();
    EXPECT_EQ(popover.field.string, u"Hello world");
    ASSERT_TRUE(desktop.runLoop.runUntil([&] { return controller.getTranslationsCounter() == 1; },
                                         realWaitSeconds));
    EXPECT_EQ(popover.field, (AttributedString{u"Hallo Welt", std::nullopt}));
    EXPECT_EQ(controller.lastTranslatedText, u"Hallo Welt");
    ASSERT_TRUE(translationRequests.waitFor(1));
    const auto request = translationRequests.values()[0];
    EXPECT_EQ(request.target, "/translate_a/single?client=gtx&sl=auto&tl=de&dt=t&q=Hello+world");
    EXPECT_EQ(request.header("User-Agent").rfind("Mozilla/5.0 (iPhone;", 0), 0u);
    ASSERT_TRUE(analyticsPosts.waitFor(1));
    EXPECT_EQ(analyticsPosts.values()[0].target, "/analytics/translationHasBeenMadeAnalytics");
    EXPECT_EQ(analyticsPosts.values()[0].body, "counter=1&user=" + *identity.identifier);

    releaseGesture();
    EXPECT_FALSE(popover.shown);
}

TEST_F(GestureOverHttpsTest, ARedirectedTranslationArrives) {
    server.redirect("/translate_a/single?client=gtx&sl=auto&tl=de&dt=t&q=Hello+world",
                    "https://" + server.host() + "/moved?q=Hello+world");
    startGesture();
    ASSERT_TRUE(desktop.runLoop.runUntil([&] { return controller.getTranslationsCounter() == 1; },
                                         realWaitSeconds));
    EXPECT_EQ(popover.field, (AttributedString{u"Hallo Welt", std::nullopt}));
    // The redirect itself is answered before the handler sees it.
    ASSERT_TRUE(translationRequests.waitFor(1));
    EXPECT_EQ(translationRequests.values()[0].target, "/moved?q=Hello+world");
    releaseGesture();
}

TEST_F(GestureOverHttpsTest, ReleaseCancelsTheRequestAndItsFailureIsCounted) {
    holdTranslations = true;
    startGesture();
    ASSERT_TRUE(translationRequests.waitFor(1));
    releaseGesture();
    EXPECT_FALSE(popover.shown);
    ASSERT_TRUE(desktop.runLoop.runUntil([&] { return controller.getTranslationsCounter() == 1; },
                                         realWaitSeconds));
    EXPECT_EQ(popover.field, (AttributedString{u"NSURLResponse's data is nil", NamedColor::Gray}));
    ASSERT_TRUE(analyticsPosts.waitFor(1));
    EXPECT_EQ(analyticsPosts.values()[0].body, "counter=1&user=" + *identity.identifier +
                                                   "&errorString=NSURLResponse's data is nil");
}

} // namespace
} // namespace velquin
