#include "backends/linux/wayland/KeyChord.h"

#include "backends/linux/x11/X11KeySymbols.h"
#include "platform/ports/ModifierFlags.h"

#include <xkbcommon/xkbcommon-keysyms.h>

namespace velquin {

std::optional<KeyChord> keyChordFor(const KeyEvent& event) {
    const auto key = keySymForKeyCode(event.keyCode);
    if (!key) {
        return std::nullopt;
    }
    KeyChord chord;
    chord.key = *key;
    if ((event.modifierFlags & (ModifierFlags::Command | ModifierFlags::Control)) != 0) {
        chord.modifiers.push_back(XKB_KEY_Control_L);
    }
    if ((event.modifierFlags & ModifierFlags::Option) != 0) {
        chord.modifiers.push_back(XKB_KEY_Alt_L);
    }
    if ((event.modifierFlags & ModifierFlags::Shift) != 0) {
        chord.modifiers.push_back(XKB_KEY_Shift_L);
    }
    return chord;
}

} // namespace velquin
