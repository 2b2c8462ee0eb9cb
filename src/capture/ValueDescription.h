#pragma once

#include "platform/ports/Accessibility.h"

#include <optional>
#include <string>
#include <string_view>

namespace velquin {

// The verbose description of the value of `attribute` of `element`, read without asking for the
// element's attribute names first; no value when it cannot be read.
std::optional<std::u16string> descriptionOfAttributeValue(const AXUIElement& element,
                                                          std::string_view attribute);

// The verbose description of a value already read. An element is described by its role and
// title, which are asked of it now.
std::u16string descriptionOfValue(const AXValue& value);

} // namespace velquin
