#include "capture/ElementUtilities.h"

#include <algorithm>

namespace velquin {

std::optional<AXValue> valueOfAttribute(const AXUIElement& element, std::string_view attribute) {
    const auto names = element.copyAttributeNames();
    if (!names || std::find(names->begin(), names->end(), attribute) == names->end()) {
        return std::nullopt;
    }
    return element.copyAttributeValue(attribute);
}

bool isApplicationElement(const AXUIElement& element) {
    return asString(valueOfAttribute(element, AXAttribute::role)) == AXRole::application;
}

std::optional<AXUIElement> asElement(const std::optional<AXValue>& value) {
    const auto* element = value ? value->get<AXUIElement>() : nullptr;
    return element ? std::optional<AXUIElement>(*element) : std::nullopt;
}

std::optional<std::u16string> asString(const std::optional<AXValue>& value) {
    const auto* string = value ? value->get<std::u16string>() : nullptr;
    return string ? std::optional<std::u16string>(*string) : std::nullopt;
}

} // namespace velquin
