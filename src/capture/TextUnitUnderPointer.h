#pragma once

#include "platform/ports/Accessibility.h"
#include "platform/ports/Geometry.h"

#include <optional>
#include <string>

namespace velquin {

// The stretch of a long text that the user points at, once the element has told it: no text
// where it holds no letter (an empty row), since that is what lies under the pointer.
struct PointedAtText {
    std::optional<std::u16string> text;
};

// The sentence at the character under `position` (the accessibility interface's coordinates),
// or in a terminal the line there. No value where the element cannot tell or holds a single
// sentence: then its texts decide.
std::optional<PointedAtText> textUnitUnderPointer(const AXUIElement& element, Point position);

} // namespace velquin
