#include "backends/linux/atspi/AtspiKeyStroke.h"

#include <X11/keysym.h>

namespace velquin {
namespace {

bool isModifierKeySym(std::uint32_t keySym) {
    switch (keySym) {
    case XK_Control_L:
    case XK_Control_R:
    case XK_Alt_L:
    case XK_Alt_R:
    case XK_ISO_Level3_Shift:
    case XK_Shift_L:
    case XK_Shift_R:
    case XK_Super_L:
    case XK_Super_R:
        return true;
    default:
        return false;
    }
}

std::uint32_t unshifted(std::uint32_t keySym) {
    switch (keySym) {
    case XK_Meta_L:
        return XK_Alt_L;
    case XK_Meta_R:
        return XK_Alt_R;
    default:
        return keySym;
    }
}

// The modifiers' places on a PC keyboard, as evdev + 8.
std::uint32_t modifierAtKeyCode(std::uint32_t keycode) {
    switch (keycode) {
    case 37:
        return XK_Control_L;
    case 105:
        return XK_Control_R;
    case 64:
        return XK_Alt_L;
    case 108:
        return XK_Alt_R;
    case 50:
        return XK_Shift_L;
    case 62:
        return XK_Shift_R;
    case 133:
        return XK_Super_L;
    case 134:
        return XK_Super_R;
    default:
        return 0;
    }
}

} // namespace

KeyTransition keyTransitionOf(const AtspiKeyStroke& stroke, bool local) {
    auto keySym = unshifted(stroke.keySym);
    if (!isModifierKeySym(keySym)) {
        if (const auto modifier = modifierAtKeyCode(stroke.hardwareCode)) {
            keySym = modifier;
        }
    }
    return {stroke.hardwareCode, keySym, stroke.pressed, local};
}

} // namespace velquin
