#include "backends/linux/qt/QtShortcutKeys.h"

#include "platform/ports/KeyEventPoster.h"

#include <array>
#include <utility>

namespace velquin {
namespace {

using KeyCodeOfKey = std::pair<std::uint16_t, Qt::Key>;

// Each code's own key first: the way back takes the first key of a code.
constexpr auto mainKeys = std::to_array<KeyCodeOfKey>({
    {0, Qt::Key_A},
    {1, Qt::Key_S},
    {2, Qt::Key_D},
    {3, Qt::Key_F},
    {4, Qt::Key_H},
    {5, Qt::Key_G},
    {6, Qt::Key_Z},
    {7, Qt::Key_X},
    {8, Qt::Key_C},
    {9, Qt::Key_V},
    {11, Qt::Key_B},
    {12, Qt::Key_Q},
    {13, Qt::Key_W},
    {14, Qt::Key_E},
    {15, Qt::Key_R},
    {16, Qt::Key_Y},
    {17, Qt::Key_T},
    {18, Qt::Key_1},
    {19, Qt::Key_2},
    {20, Qt::Key_3},
    {21, Qt::Key_4},
    {22, Qt::Key_6},
    {23, Qt::Key_5},
    {24, Qt::Key_Equal},
    {25, Qt::Key_9},
    {26, Qt::Key_7},
    {27, Qt::Key_Minus},
    {28, Qt::Key_8},
    {29, Qt::Key_0},
    {30, Qt::Key_BracketRight},
    {31, Qt::Key_O},
    {32, Qt::Key_U},
    {33, Qt::Key_BracketLeft},
    {34, Qt::Key_I},
    {35, Qt::Key_P},
    {36, Qt::Key_Return},
    {37, Qt::Key_L},
    {38, Qt::Key_J},
    {39, Qt::Key_Apostrophe},
    {40, Qt::Key_K},
    {41, Qt::Key_Semicolon},
    {42, Qt::Key_Backslash},
    {43, Qt::Key_Comma},
    {44, Qt::Key_Slash},
    {45, Qt::Key_N},
    {46, Qt::Key_M},
    {47, Qt::Key_Period},
    {48, Qt::Key_Tab},
    {49, Qt::Key_Space},
    {50, Qt::Key_QuoteLeft},
    {51, Qt::Key_Backspace},
    {KeyCode::Escape, Qt::Key_Escape},
    {76, Qt::Key_Enter},
    {96, Qt::Key_F5},
    {97, Qt::Key_F6},
    {98, Qt::Key_F7},
    {99, Qt::Key_F3},
    {100, Qt::Key_F8},
    {101, Qt::Key_F9},
    {103, Qt::Key_F11},
    {109, Qt::Key_F10},
    {111, Qt::Key_F12},
    {115, Qt::Key_Home},
    {116, Qt::Key_PageUp},
    {117, Qt::Key_Delete},
    {118, Qt::Key_F4},
    {119, Qt::Key_End},
    {120, Qt::Key_F2},
    {121, Qt::Key_PageDown},
    {122, Qt::Key_F1},
    {123, Qt::Key_Left},
    {124, Qt::Key_Right},
    {125, Qt::Key_Down},
    {126, Qt::Key_Up},
});

// With Shift held, Qt reports the symbol the key types: these are a US layout's.
constexpr auto shiftedKeys = std::to_array<KeyCodeOfKey>({
    {18, Qt::Key_Exclam},     {19, Qt::Key_At},          {20, Qt::Key_NumberSign},
    {21, Qt::Key_Dollar},     {22, Qt::Key_AsciiCircum}, {23, Qt::Key_Percent},
    {24, Qt::Key_Plus},       {25, Qt::Key_ParenLeft},   {26, Qt::Key_Ampersand},
    {27, Qt::Key_Underscore}, {28, Qt::Key_Asterisk},    {29, Qt::Key_ParenRight},
    {30, Qt::Key_BraceRight}, {33, Qt::Key_BraceLeft},   {39, Qt::Key_QuoteDbl},
    {41, Qt::Key_Colon},      {42, Qt::Key_Bar},         {43, Qt::Key_Less},
    {44, Qt::Key_Question},   {47, Qt::Key_Greater},     {48, Qt::Key_Backtab},
    {50, Qt::Key_AsciiTilde},
});

// Keys Qt reports with the keypad modifier.
constexpr auto keypadKeys = std::to_array<KeyCodeOfKey>({
    {65, Qt::Key_Period},
    {67, Qt::Key_Asterisk},
    {69, Qt::Key_Plus},
    {75, Qt::Key_Slash},
    {76, Qt::Key_Enter},
    {78, Qt::Key_Minus},
    {82, Qt::Key_0},
    {83, Qt::Key_1},
    {84, Qt::Key_2},
    {85, Qt::Key_3},
    {86, Qt::Key_4},
    {87, Qt::Key_5},
    {88, Qt::Key_6},
    {89, Qt::Key_7},
    {91, Qt::Key_8},
    {92, Qt::Key_9},
});

constexpr auto modifiers = std::to_array<std::pair<Qt::KeyboardModifier, std::uint64_t>>({
    {Qt::ShiftModifier, ModifierFlags::Shift},
    {Qt::ControlModifier, ModifierFlags::Control},
    {Qt::AltModifier, ModifierFlags::Option},
    {Qt::MetaModifier, ModifierFlags::Command},
});

template <std::size_t count>
std::optional<std::uint16_t> codeOf(const std::array<KeyCodeOfKey, count>& table, Qt::Key key) {
    for (const auto& [code, tableKey] : table) {
        if (tableKey == key) {
            return code;
        }
    }
    return std::nullopt;
}

template <std::size_t count>
std::optional<Qt::Key> keyOf(const std::array<KeyCodeOfKey, count>& table, std::uint16_t code) {
    for (const auto& [tableCode, key] : table) {
        if (tableCode == code) {
            return key;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<KeyboardShortcut> keyboardShortcutFor(QKeyCombination combination) {
    const Qt::KeyboardModifiers held = combination.keyboardModifiers();
    const Qt::Key key = combination.key();
    std::optional<std::uint16_t> code;
    if (held.testFlag(Qt::KeypadModifier)) {
        code = codeOf(keypadKeys, key);
    }
    if (!code) {
        code = codeOf(mainKeys, key);
    }
    if (!code) {
        code = codeOf(shiftedKeys, key);
    }
    if (!code) {
        return std::nullopt;
    }
    KeyboardShortcut shortcut{*code, 0};
    for (const auto& [modifier, flag] : modifiers) {
        if (held.testFlag(modifier)) {
            shortcut.modifierFlags |= flag;
        }
    }
    return shortcut;
}

std::optional<QKeyCombination> keyCombinationFor(const KeyboardShortcut& shortcut) {
    Qt::KeyboardModifiers held;
    for (const auto& [modifier, flag] : modifiers) {
        if ((shortcut.modifierFlags & flag) != 0) {
            held |= modifier;
        }
    }
    if (const auto key = keyOf(mainKeys, shortcut.keyCode)) {
        return QKeyCombination(held, *key);
    }
    if (const auto key = keyOf(keypadKeys, shortcut.keyCode)) {
        return QKeyCombination(held | Qt::KeypadModifier, *key);
    }
    return std::nullopt;
}

} // namespace velquin
