#pragma once

#include "platform/ports/Accessibility.h"
#include "platform/ports/Geometry.h"

#include <optional>
#include <string>

namespace velquin {

// What the user points at in a long text: the sentence at the character under `position` (the
// accessibility interface's coordinates), or in a terminal the line there. No value where the
// element cannot tell, holds a single sentence, or the stretch has no letter: its texts decide.
std::optional<std::u16string> textUnitUnderPointer(const AXUIElement& element, Point position);

} // namespace velquin
