#pragma once

#include "platform/ports/Geometry.h"

namespace velquin {

// From the accessibility interface's coordinates (origin at the top left of the main screen, y
// downwards) to the X root window's, where the applications and the server count: the main
// screen need not start at the root's origin.
Point rootPoint(Point accessibilityPoint, Point mainScreenTopLeft);

// The main screen's top left on the root window (Qt's global coordinates), the main screen
// being the one the seam's coordinates start from; (0, 0) when Qt lists no screen.
Point mainScreenTopLeft();

} // namespace velquin
