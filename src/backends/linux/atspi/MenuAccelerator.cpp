#include "backends/linux/atspi/MenuAccelerator.h"

#include <cctype>
#include <utility>

namespace velquin {
namespace {

constexpr std::size_t acceleratorField = 2;

std::optional<std::string_view> field(std::string_view binding, std::size_t index) {
    for (std::size_t i = 0; i < index; ++i) {
        const auto separator = binding.find(';');
        if (separator == std::string_view::npos) {
            return std::nullopt;
        }
        binding.remove_prefix(separator + 1);
    }
    return binding.substr(0, binding.find(';'));
}

std::int64_t modifierBit(std::string_view name, bool& command) {
    constexpr std::pair<std::string_view, std::int64_t> bits[] = {
        {"Shift", MenuModifier::shift},  {"Alt", MenuModifier::option},
        {"Mod1", MenuModifier::option},  {"Super", MenuModifier::control},
        {"Meta", MenuModifier::control}, {"Hyper", MenuModifier::control},
    };
    if (name == "Primary" || name == "Control" || name == "Ctrl") {
        command = true;
        return 0;
    }
    for (const auto& [modifier, bit] : bits) {
        if (name == modifier) {
            return bit;
        }
    }
    return MenuModifier::control;
}

std::optional<MenuAccelerator> acceleratorOf(std::string_view key, std::int64_t modifiers,
                                             bool command) {
    if (key.empty()) {
        return std::nullopt;
    }
    MenuAccelerator result;
    result.modifiers = modifiers | (command ? 0 : MenuModifier::noCommand);
    if (key.size() == 1 && std::isprint(static_cast<unsigned char>(key.front()))) {
        result.character = std::u16string(
            1, static_cast<char16_t>(std::toupper(static_cast<unsigned char>(key.front()))));
    }
    return result;
}

// GTK: "<Primary><Shift>n".
std::optional<MenuAccelerator> parseGtkAccelerator(std::string_view accelerator) {
    std::int64_t modifiers = 0;
    bool command = false;
    while (!accelerator.empty() && accelerator.front() == '<') {
        const auto close = accelerator.find('>');
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        modifiers |= modifierBit(accelerator.substr(1, close - 1), command);
        accelerator.remove_prefix(close + 1);
    }
    return acceleratorOf(accelerator, modifiers, command);
}

// Qt: "Ctrl+Shift+N"; "Ctrl++" is Control and plus; "Ctrl+V, Shift+Ins" holds two shortcuts,
// of which the first is the one the menu shows.
std::optional<MenuAccelerator> parseQtShortcut(std::string_view shortcut) {
    if (const auto next = shortcut.find(", "); next != std::string_view::npos && next > 0) {
        shortcut = shortcut.substr(0, next);
    }
    std::string_view key;
    if (shortcut == "+" || shortcut.ends_with("++")) {
        key = "+";
        shortcut.remove_suffix(std::min<std::size_t>(shortcut.size(), 2));
    } else {
        const auto last = shortcut.rfind('+');
        key = last == std::string_view::npos ? shortcut : shortcut.substr(last + 1);
        shortcut = last == std::string_view::npos ? std::string_view() : shortcut.substr(0, last);
    }
    std::int64_t modifiers = 0;
    bool command = false;
    while (!shortcut.empty()) {
        const auto plus = shortcut.find('+');
        modifiers |= modifierBit(shortcut.substr(0, plus), command);
        shortcut.remove_prefix(plus == std::string_view::npos ? shortcut.size() : plus + 1);
    }
    return acceleratorOf(key, modifiers, command);
}

// Qt gives the shortcut alone; GTK three fields, of which the semicolon is the separator. A
// shortcut may end in the semicolon key.
bool isQtShortcut(std::string_view keyBinding) {
    const auto semicolon = keyBinding.find(';');
    return semicolon == std::string_view::npos ||
           (semicolon + 1 == keyBinding.size() && keyBinding.ends_with("+;"));
}

} // namespace

std::optional<MenuAccelerator> parseMenuAccelerator(std::string_view keyBinding) {
    if (isQtShortcut(keyBinding)) {
        return parseQtShortcut(keyBinding);
    }
    const auto accelerator = field(keyBinding, acceleratorField);
    return accelerator ? parseGtkAccelerator(*accelerator) : std::nullopt;
}

} // namespace velquin
