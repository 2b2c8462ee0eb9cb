#pragma once

#include "backends/sim/SimDesktop.h"
#include "fakes/GestureKeys.h"
#include "fakes/RecordingAnalytics.h"
#include "fakes/RecordingPopover.h"
#include "fakes/RecordingTextCapture.h"
#include "fakes/SimulatedControllerServices.h"
#include "gesture/TranslationController.h"

#include <gtest/gtest.h>

namespace velquin {

// A translation controller on the simulated desktop, with the events of one global monitor
// going to its detector, as the trust monitor wires them.
class GestureFixture : public ::testing::Test {
protected:
    GestureFixture() {
        controller.googleTranslator = std::make_unique<GoogleTranslateByURL>(
            desktop.http, desktop.log, "example.test", "gtx");
        controller.currentDstLanguageCode = "de";
        controller.currentDstLanguageCode2 = "fr";
        controller.lastControlKeyPressedTime = desktop.clock.now();
        capture.textUnderPointer = u"Hello";
        desktop.pointer.moveTo({300, 400});
    }

    void send(const FlagsChangedEvent& event) { desktop.keyEvents.sendGlobal(event); }
    // Runs the loop for `seconds` of virtual time, then sends `event`; 0 sends at once, with
    // no queued work run in between.
    void sendAfter(double seconds, const FlagsChangedEvent& event) {
        if (seconds > 0) {
            desktop.runLoop.runFor(seconds);
        }
        send(event);
    }
    void startGesture() {
        velquin::startGesture(desktop.runLoop,
                              [this](const FlagsChangedEvent& event) { send(event); });
    }
    // The target language of request `index`.
    std::string requestedLanguage(std::size_t index) const {
        const auto url = desktop.http.request(index).url;
        const auto start = url.find("&tl=") + 4;
        return url.substr(start, url.find('&', start) - start);
    }
    void answer(std::size_t index, const std::string& translation) {
        desktop.http.respondWithBody(index, "[[[\"" + translation +
                                                "\",\"Hello\",null,null,10]],null,\"en\"]");
        desktop.runLoop.runUntilIdle();
    }

    SimDesktop desktop;
    RecordingTextCapture capture;
    RecordingPopover popover;
    RecordingAnalytics analytics;
    TranslationController controller{
        simulatedControllerServices(desktop, capture, popover, analytics)};
    std::unique_ptr<EventMonitor> monitor = desktop.keyEvents.addGlobalMonitorForFlagsChanged(
        [this](const FlagsChangedEvent& event) { controller.keyboardTapEvent(event); });
};

} // namespace velquin
