#pragma once

#include <cstdint>
#include <optional>

namespace velquin {

// The X keysym of the key with this virtual key code (the codes of `KeyCode` and
// `KeyboardShortcut`, which name keys by their place on an ANSI keyboard); none for a key X
// has no keysym for.
std::optional<std::uint32_t> keySymForKeyCode(std::uint16_t keyCode);

} // namespace velquin
