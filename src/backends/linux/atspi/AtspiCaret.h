#pragma once

#include "platform/ports/Geometry.h"

#include <atspi/atspi.h>
#include <optional>

namespace velquin {

// The caret's offset in the element's text, in the application's own count.
std::optional<gint> caretOffsetOf(AtspiAccessible* accessible);

// Where the caret is drawn, as a rectangle of no width: at the character after it, or at the
// end of the text at the right edge of the one before. In window coordinates (the only ones
// GTK 4 tells, and in a Wayland session all that a native client knows), or for an X client the
// screen's.
std::optional<Rect> caretExtentsOf(AtspiAccessible* accessible, AtspiCoordType coordinates);

} // namespace velquin
