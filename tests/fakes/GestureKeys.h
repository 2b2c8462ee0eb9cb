#pragma once

#include "backends/sim/SimRunLoop.h"
#include "gesture/TranslationController.h"
#include "platform/ports/KeyEvents.h"

#include <cstdint>

namespace velquin {

// The modifier changes the tests press, each as the event it sends.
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

// Key events pressed straight into `controller`, with no monitor in between.
inline FlagsChangedHandler tapsInto(TranslationController& controller) {
    return [&controller](const FlagsChangedEvent& event) { controller.keyboardTapEvent(event); };
}

// What comes before the press that starts a gesture: after a pause, Left Control down and up,
// and the pause before it goes down again within the double-press window. `press` is where the
// test's key events go; a benchmark times the last press on its own.
inline void leadIntoGesture(SimRunLoop& runLoop, const FlagsChangedHandler& press) {
    runLoop.runFor(1.0);
    press(Keys::leftControlDown);
    runLoop.runFor(0.1);
    press(Keys::leftControlUp);
    runLoop.runFor(0.1);
}

// The start of a translation gesture: the lead-in, then Left Control down again.
inline void startGesture(SimRunLoop& runLoop, const FlagsChangedHandler& press) {
    leadIntoGesture(runLoop, press);
    press(Keys::leftControlDown);
}

} // namespace velquin
