#pragma once

#include <cstdint>
#include <string>

namespace velquin {

// The X core modifier mask (Shift, Control, Mod1 for Alt, Mod4 for Super) that stands for a
// shortcut's modifier flags: Option is Alt and Command is Super. Flags X has no modifier for are
// left out.
std::uint16_t x11ModifierMask(std::uint64_t modifierFlags);

// The shortcut as a Linux user names it, e.g. "Ctrl+Alt+Space", from its modifier flags and the
// X keysym of its key.
std::string x11ShortcutName(std::uint64_t modifierFlags, std::uint32_t keySym);

} // namespace velquin
