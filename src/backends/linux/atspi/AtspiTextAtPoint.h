#pragma once

#include "platform/ports/Accessibility.h"
#include "platform/ports/Geometry.h"

#include <atspi/atspi.h>
#include <optional>
#include <string>

namespace velquin {

// The offset of the character at a point of the X root window, in the application's own count
// (characters in GTK, UTF-16 code units in Qt). The toolkits answer the nearest character even
// beside the text, so a point outside that character's row counts as over none.
std::optional<gint> characterOffsetAtPoint(AtspiAccessible* accessible, Point rootPoint);

// The sentence or line holding the character at `offset`: the toolkit's own sentence where it
// tells one, else found in the text around the offset.
std::optional<std::u16string> textUnitAtOffset(AtspiAccessible* accessible, AXTextUnit unit,
                                               gint offset);

} // namespace velquin
