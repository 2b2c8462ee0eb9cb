#pragma once

#include "AtspiQueries.h"

namespace velquin {

// The deepest element of `application` at `point`, in the window of the application that holds
// it and lies nearest to `windowFrame` (the X window found there); null when none holds it.
AccessibleRef elementAtPoint(AtspiAccessible* application, Point point, const Rect& windowFrame);

// Extents that say nothing about where the element is: GTK's page tabs report (-1, -1, -1, -1),
// closed menu items a 1 by 1 square at the smallest integer.
bool hasBadExtents(const Rect& extents);

} // namespace velquin
