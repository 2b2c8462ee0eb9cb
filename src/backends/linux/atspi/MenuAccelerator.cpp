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

} // namespace

std::optional<MenuAccelerator> parseMenuAccelerator(std::string_view keyBinding) {
    auto accelerator = field(keyBinding, acceleratorField);
    if (!accelerator || accelerator->empty()) {
        return std::nullopt;
    }
    MenuAccelerator result;
    bool command = false;
    while (!accelerator->empty() && accelerator->front() == '<') {
        const auto close = accelerator->find('>');
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        result.modifiers |= modifierBit(accelerator->substr(1, close - 1), command);
        accelerator->remove_prefix(close + 1);
    }
    if (accelerator->empty()) {
        return std::nullopt;
    }
    if (!command) {
        result.modifiers |= MenuModifier::noCommand;
    }
    if (accelerator->size() == 1 &&
        std::isprint(static_cast<unsigned char>(accelerator->front()))) {
        result.character = std::u16string(
            1,
            static_cast<char16_t>(std::toupper(static_cast<unsigned char>(accelerator->front()))));
    }
    return result;
}

} // namespace velquin
