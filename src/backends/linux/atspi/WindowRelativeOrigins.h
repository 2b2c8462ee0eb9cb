#pragma once

#include "platform/ports/Geometry.h"

#include <atspi/atspi.h>
#include <optional>

namespace velquin {

// Where the hit test last found the window of each application whose toolkit tells positions
// relative to its window (GTK 4): what to add to a point of the X root window to get the
// window's coordinates. Only X tells where the window lies, and the element that is asked for
// the character at a point is the one the hit test has just found there. Main thread.
void rememberWindowShift(AtspiAccessible* window, Point shift);
std::optional<Point> rememberedWindowShift(AtspiAccessible* accessible);

} // namespace velquin
