#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velquin {

// A menu item's keyboard equivalent in the product's terms: the character and the modifiers
// besides Command (which Control stands for here), 0 when Command alone.
struct MenuAccelerator {
    // Upper case; absent for named keys such as F11 or Delete.
    std::optional<std::u16string> character;
    std::int64_t modifiers = 0;
};

namespace MenuModifier {
inline constexpr std::int64_t shift = 1 << 0;
inline constexpr std::int64_t option = 1 << 1;
inline constexpr std::int64_t control = 1 << 2;
inline constexpr std::int64_t noCommand = 1 << 3;
} // namespace MenuModifier

// From an item's key binding: GTK's "mnemonic;mnemonic-path;accelerator"
// ("c;<Alt>e:c;<Primary>c") or Qt's shortcut ("Ctrl+C"); absent when the binding names no
// accelerator.
std::optional<MenuAccelerator> parseMenuAccelerator(std::string_view keyBinding);

} // namespace velquin
