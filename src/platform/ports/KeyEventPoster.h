#pragma once

#include "platform/ports/Geometry.h"
#include "platform/ports/KeyEvents.h"

#include <cstdint>
#include <string>

namespace velquin {

namespace KeyCode {
inline constexpr std::uint16_t C = 8;
inline constexpr std::uint16_t Escape = 53;
} // namespace KeyCode

enum class KeyEventType { KeyDown = 10 };

// A synthesised key event, with the fields of the platform's key events.
struct KeyEvent {
    KeyEventType type = KeyEventType::KeyDown;
    std::uint16_t keyCode = 0;
    std::uint64_t modifierFlags = 0;
    std::u16string characters;
    std::u16string charactersIgnoringModifiers;
    bool isARepeat = false;
    Point location;
    int windowNumber = 0;
    // System uptime in seconds when the event was built.
    double timestamp = 0;
    friend bool operator==(const KeyEvent&, const KeyEvent&) = default;
};

// Main thread. Posting returns at once: it neither waits for the target nor handles events.
class KeyEventPoster {
public:
    virtual ~KeyEventPoster() = default;
    // Delivers `event` to the process `pid` as if typed, whatever application is in front.
    // False when it was not sent; true tells only that it was sent, not that it arrived.
    virtual bool postToPid(int pid, const KeyEvent& event) = 0;
};

} // namespace velquin
