#pragma once

#include "platform/ports/Accessibility.h"

#include <optional>
#include <string>
#include <string_view>

namespace velquin {

// The value of `attribute` when `element` lists it among its attribute names and it can be
// copied; no value otherwise.
std::optional<AXValue> valueOfAttribute(const AXUIElement& element, std::string_view attribute);

// True when the element's role is the application role.
bool isApplicationElement(const AXUIElement& element);

// The contents of a value of the expected kind; no value for another kind or for no value.
std::optional<AXUIElement> asElement(const std::optional<AXValue>& value);
std::optional<std::u16string> asString(const std::optional<AXValue>& value);

} // namespace velquin
