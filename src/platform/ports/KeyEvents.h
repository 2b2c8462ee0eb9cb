#pragma once

#include "platform/ports/ModifierFlags.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace velquin {

namespace KeyCode {
inline constexpr std::uint16_t LeftOption = 58;
inline constexpr std::uint16_t LeftControl = 59;
inline constexpr std::uint16_t RightOption = 61;
inline constexpr std::uint16_t RightControl = 62;
} // namespace KeyCode

// Sent each time a modifier key goes down or up: the modifiers held after the change, and the
// hardware key code of the key that changed.
struct FlagsChangedEvent {
    std::uint64_t modifierFlags = 0;
    std::uint16_t keyCode = 0;
    // On a modifier's release: another key went down while it was held, so its press was part
    // of a shortcut (Control+T), not a tap of its own.
    bool endsChord = false;
};

using FlagsChangedHandler = std::function<void(const FlagsChangedEvent&)>;

// Keeps a monitor installed while it lives; the monitor is removed when it is destroyed.
class EventMonitor {
public:
    virtual ~EventMonitor() = default;
};

// Main thread: monitors are added and removed there, and their handlers are called there, one
// event at a time, from the run loop.
class KeyEvents {
public:
    virtual ~KeyEvents() = default;

    // Events of other applications. Empty when the system refuses the monitor.
    virtual std::unique_ptr<EventMonitor>
    addGlobalMonitorForFlagsChanged(FlagsChangedHandler handler) = 0;
    // Events of this application's own windows. Empty when the system refuses the monitor.
    virtual std::unique_ptr<EventMonitor>
    addLocalMonitorForFlagsChanged(FlagsChangedHandler handler) = 0;
};

} // namespace velquin
