#pragma once

#include "platform/ports/KeyEvents.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace velquin {

// One key going down or up, as a source of the session's key events heard it, before it is
// known to be a modifier: the merge of several sources and the modifier tracking work on these.
struct KeyTransition {
    // The hardware key code (X's, evdev + 8, which XWayland and the Wayland toolkits share).
    std::uint32_t keycode = 0;
    // The key's symbol at its first level, as X names them; 0 when the source does not know.
    std::uint32_t keySym = 0;
    bool pressed = false;
    // In a window of this process.
    bool local = false;
};

using KeyTransitionHandler = std::function<void(const KeyTransition&)>;

// Something that hears keys go down and up. Main thread, like KeyEvents: listeners are added
// and removed there and called there from the run loop.
class KeyTransitionSource {
public:
    virtual ~KeyTransitionSource() = default;
    // Empty when the source cannot listen; the listener stays while the monitor lives.
    virtual std::unique_ptr<EventMonitor>
    addKeyTransitionListener(KeyTransitionHandler handler) = 0;
};

} // namespace velquin
