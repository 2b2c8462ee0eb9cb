#pragma once

#include <cstdint>

namespace velquin {

// A key with the modifiers held for it: a virtual key code and a modifier-flag mask in the
// values of `ModifierFlags`.
struct KeyboardShortcut {
    std::uint16_t keyCode = 0;
    std::uint64_t modifierFlags = 0;
    friend bool operator==(const KeyboardShortcut&, const KeyboardShortcut&) = default;
};

} // namespace velquin
