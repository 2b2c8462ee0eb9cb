#pragma once

#include "backends/sim/SimDesktop.h"
#include "fakes/RecordingAnalytics.h"
#include "fakes/RecordingPopover.h"
#include "fakes/RecordingTextCapture.h"
#include "fakes/SimulatedControllerServices.h"
#include "gesture/TranslationController.h"

#include <gtest/gtest.h>

namespace velquin {

namespace Keys {
inline constexpr FlagsChangedEvent leftControlDown{ModifierFlags::Control, KeyCode::LeftControl};
inline constexpr FlagsChangedEvent leftControlUp{0, KeyCode::LeftControl};
inline constexpr FlagsChangedEvent rightControlDown{ModifierFlags::Control, KeyCode::RightControl};
inline constexpr FlagsChangedEvent rightControlUp{0, KeyCode::RightControl};
inline constexpr FlagsChangedEvent leftOptionDown{ModifierFlags::Control | ModifierFlags::Option,
                                                  KeyCode::LeftOption};
inline constexpr FlagsChangedEvent leftOptionUp{ModifierFlags::Control, KeyCode::LeftOption};
inline constexpr FlagsChangedEvent rightOptionDown{ModifierFlags::Control | ModifierFlags::Option,
                                                   KeyCode::RightOption};
// fn has no key code the detector looks at; 63 is the fn key's own.
inline constexpr std::uint16_t fnKeyCode = 63;
} // namespace Keys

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
        sendAfter(1.0, Keys::leftControlDown);
        sendAfter(0.1, Keys::leftControlUp);
        sendAfter(0.1, Keys::leftControlDown);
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
