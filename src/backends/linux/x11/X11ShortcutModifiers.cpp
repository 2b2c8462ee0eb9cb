#include "backends/linux/x11/X11ShortcutModifiers.h"

#include "backends/linux/x11/X11KeySymbols.h"
#include "platform/ports/KeyEventPoster.h"
#include "platform/ports/KeyEvents.h"

#include <X11/X.h>
#include <X11/Xlib.h>
#include <array>
#include <cctype>

namespace velquin {
namespace {

struct Modifier {
    std::uint64_t flag;
    std::uint16_t mask;
    const char* name;
};

// In the order the names are written.
constexpr std::array<Modifier, 4> modifiers{{
    {ModifierFlags::Control, ControlMask, "Ctrl"},
    {ModifierFlags::Option, Mod1Mask, "Alt"},
    {ModifierFlags::Shift, ShiftMask, "Shift"},
    {ModifierFlags::Command, Mod4Mask, "Super"},
}};

} // namespace

std::uint16_t x11ModifierMask(std::uint64_t modifierFlags) {
    std::uint16_t mask = 0;
    for (const auto& modifier : modifiers) {
        if ((modifierFlags & modifier.flag) != 0) {
            mask = static_cast<std::uint16_t>(mask | modifier.mask);
        }
    }
    return mask;
}

std::string x11ShortcutName(std::uint64_t modifierFlags, std::uint32_t keySym) {
    std::string name;
    for (const auto& modifier : modifiers) {
        if ((modifierFlags & modifier.flag) != 0) {
            name += modifier.name;
            name += '+';
        }
    }
    const char* keyName = XKeysymToString(keySym);
    std::string key = keyName != nullptr ? keyName : "?";
    key[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    return name + key;
}

} // namespace velquin
