#include "backends/linux/x11/ModifierKeyTracker.h"

#include <X11/keysym.h>

namespace velquin {
namespace {

constexpr std::uint16_t functionKeyCode = 63;
constexpr std::uint16_t leftShiftKeyCode = 56;
constexpr std::uint16_t rightShiftKeyCode = 60;
constexpr std::uint16_t leftCommandKeyCode = 55;
constexpr std::uint16_t rightCommandKeyCode = 54;

} // namespace

ModifierKeyTracker::ModifierKeyTracker(std::uint32_t fnKeySym)
    : fnKeySym_(fnKeySym) {}

void ModifierKeyTracker::setKeyboardMap(std::vector<std::uint32_t> keySymsByKeycode) {
    keySyms_ = std::move(keySymsByKeycode);
}

void ModifierKeyTracker::setPressedKeys(const std::bitset<keycodeCount>& pressed) {
    pressed_.reset();
    chorded_.reset();
    for (std::size_t keycode = 0; keycode < keycodeCount; ++keycode) {
        if (pressed[keycode] && roleOf(static_cast<std::uint32_t>(keycode))) {
            pressed_.set(keycode);
        }
    }
}

std::optional<ModifierKeyTracker::Role> ModifierKeyTracker::roleOf(std::uint32_t keycode) const {
    if (keycode >= keySyms_.size() || keycode >= keycodeCount) {
        return std::nullopt;
    }
    const auto keySym = keySyms_[keycode];
    if (keySym == 0) {
        return std::nullopt;
    }
    if (keySym == fnKeySym_) {
        return Role{functionKeyCode, ModifierFlags::Function};
    }
    switch (keySym) {
    case XK_Control_L:
        return Role{KeyCode::LeftControl, ModifierFlags::Control};
    case XK_Control_R:
        return Role{KeyCode::RightControl, ModifierFlags::Control};
    case XK_Alt_L:
        return Role{KeyCode::LeftOption, ModifierFlags::Option};
    case XK_Alt_R:
    case XK_ISO_Level3_Shift:
        return Role{KeyCode::RightOption, ModifierFlags::Option};
    case XK_Shift_L:
        return Role{leftShiftKeyCode, ModifierFlags::Shift};
    case XK_Shift_R:
        return Role{rightShiftKeyCode, ModifierFlags::Shift};
    case XK_Super_L:
        return Role{leftCommandKeyCode, ModifierFlags::Command};
    case XK_Super_R:
        return Role{rightCommandKeyCode, ModifierFlags::Command};
    default:
        return std::nullopt;
    }
}

std::uint64_t ModifierKeyTracker::heldFlags() const {
    std::uint64_t flags = 0;
    for (std::size_t keycode = 0; keycode < keycodeCount; ++keycode) {
        if (pressed_[keycode]) {
            if (const auto role = roleOf(static_cast<std::uint32_t>(keycode))) {
                flags |= role->flag;
            }
        }
    }
    return flags;
}

std::optional<FlagsChangedEvent> ModifierKeyTracker::press(std::uint32_t keycode) {
    const auto role = roleOf(keycode);
    if (!role) {
        if (keycode < keycodeCount) {
            chorded_ |= pressed_;
        }
        return std::nullopt;
    }
    if (pressed_[keycode]) {
        return std::nullopt;
    }
    pressed_.set(keycode);
    return FlagsChangedEvent{heldFlags(), role->keyCode};
}

std::optional<FlagsChangedEvent> ModifierKeyTracker::release(std::uint32_t keycode) {
    const auto role = roleOf(keycode);
    if (!role || !pressed_[keycode]) {
        return std::nullopt;
    }
    pressed_.reset(keycode);
    const bool endsChord = chorded_[keycode];
    chorded_.reset(keycode);
    return FlagsChangedEvent{heldFlags(), role->keyCode, endsChord};
}

} // namespace velquin
