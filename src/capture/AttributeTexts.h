#pragma once

#include "platform/ports/Accessibility.h"

#include <cstddef>
#include <optional>
#include <string>

namespace velquin {

// The longest of the element's attribute texts that holds a letter ("AXValue", "AXTitle",
// "AXHelp", "AXDescription"; on equal lengths in UTF-16 code units the earlier), or no value.
// A value longer than `limit` units is read, and comes back, only a little past `limit`: no more
// of it is ever shown or sent.
std::optional<std::u16string> longestAttributeText(const AXUIElement& element, std::size_t limit);

// How much of a long value is read for `limit`: one character past it, even one of two code
// units, so that a cut can tell whether the character at `limit` belongs with the one before.
constexpr std::size_t valuePrefixLength(std::size_t limit) {
    return limit + 2;
}

} // namespace velquin
