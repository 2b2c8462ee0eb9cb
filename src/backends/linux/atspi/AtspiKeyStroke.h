#pragma once

#include "backends/linux/x11/KeyTransition.h"

#include <cstdint>
#include <string>

namespace velquin {

// One key event as an application's toolkit tells it to the accessibility bus's listeners.
struct AtspiKeyStroke {
    bool pressed = false;
    // The event's id: an X keysym from GTK; from Qt, what its key event names (a keysym where
    // the platform gives one).
    std::uint32_t keySym = 0;
    // The hardware key code, evdev + 8 in every toolkit and under XWayland.
    std::uint32_t hardwareCode = 0;
    // The key's text; empty for Alt from Qt, so it names no key reliably.
    std::string text;
};

// The transition a key stroke stands for. A modifier is known by its keysym (left and right
// kept apart; Meta, which Shift+Alt gives, counts as Alt), else by the key code that key has on
// every PC keyboard, so that a toolkit that names it otherwise is still heard.
KeyTransition keyTransitionOf(const AtspiKeyStroke& stroke, bool local);

} // namespace velquin
