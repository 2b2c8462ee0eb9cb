#pragma once

#include "platform/ports/KeyEventPoster.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace velquin {

// The key symbols a posted key event is typed with: its modifiers' keys, held in this order
// around the key and released in the reverse order, then the key itself. Command stands for
// Control, which Linux applications take for their Copy and Paste keys.
struct KeyChord {
    std::vector<std::uint32_t> modifiers;
    std::uint32_t key = 0;
    friend bool operator==(const KeyChord&, const KeyChord&) = default;
};

// None for a key code that has no key symbol.
std::optional<KeyChord> keyChordFor(const KeyEvent& event);

} // namespace velquin
