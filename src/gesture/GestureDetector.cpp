#include "gesture/TranslationController.h"

#include <limits>

namespace velquin {
namespace {
constexpr double doublePressWindowSeconds = 0.4;
// Wall-clock seconds are doubles near 2e9, whose steps are about 2.4e-7 s: without some slack a
// press exactly 0.4 s after the last one could measure as a hair longer.
constexpr double clockResolutionSlack = 1e-6;
} // namespace

void TranslationController::keyboardTapEvent(const FlagsChangedEvent& event) {
    followKeysForTrigger(event);

    const bool fnFlag = (event.modifierFlags & ModifierFlags::Function) != 0;
    const bool controlFlag = (event.modifierFlags & ModifierFlags::Control) != 0;
    const bool optionFlag = (event.modifierFlags & ModifierFlags::Option) != 0;

    // fn first: it chooses the language of any translation the Control stage starts.
    if (fnFlag) {
        services_.log.write("fn is pressed");
        fnIsPressed = true;
        if (spotlight != nullptr) {
            spotlight->fnKeyPressed();
        }
        if (controlIsDoublePressed) {
            services_.log.write("Control was already double pressed ;)");
            controlDoublePressed();
        }
    } else {
        if (fnIsPressed) {
            if (spotlight != nullptr) {
                spotlight->fnKeyReleased();
            }
            if (controlIsDoublePressed) {
                services_.log.write("fn was just released, and Control is already double pressed! "
                                    "Translating again using the non-alternative language!");
                fnIsPressed = false;
                controlDoublePressed();
            }
        }
        fnIsPressed = false;
    }

    if (controlFlag) {
        if (event.keyCode == KeyCode::LeftControl) {
            if (controlIsDoublePressed) {
                return;
            }
            // Press to press: the release in between is not looked at, and a clock set back
            // gives a negative interval, which counts as quick.
            const double now = services_.clock.now();
            const double interval = now - lastControlKeyPressedTime;
            lastControlKeyPressedTime = now;
            if (interval <= doublePressWindowSeconds + clockResolutionSlack) {
                controlIsDoublePressed = true;
                controlDoublePressed();
            }
        } else if (optionFlag && event.keyCode == KeyCode::LeftOption && controlIsDoublePressed) {
            altPressedWhenControlIsDoublePressed();
        }
    } else if (event.keyCode == KeyCode::LeftControl) {
        // Control+T is a shortcut, not a tap: the next press must not pair with this one.
        if (event.endsChord) {
            lastControlKeyPressedTime = -std::numeric_limits<double>::infinity();
        }
        if (controlIsDoublePressed) {
            controlIsDoublePressed = false;
            controlDoublePressReleased();
        }
    }
}

} // namespace velquin
