#pragma once

#include "backends/linux/qt/ScreenScaling.h"
#include "platform/ports/Geometry.h"

#include <vector>

namespace velquin {

// From the accessibility interface's coordinates (origin at the top left of the main screen, y
// downwards, in Qt's device-independent pixels, as the seam counts) to the X root window's
// device pixels, where the applications and the server count: the main screen need not start at
// the root's origin, and each monitor has its own device pixel ratio.
Point rootPoint(Point accessibilityPoint, Point mainScreenTopLeft,
                const std::vector<ScaledScreen>& screens);

// The same on this desktop, with Qt's monitors as they are now.
Point rootPointOnThisDesktop(Point accessibilityPoint);

// The main screen's top left on the root window (Qt's global coordinates), the main screen
// being the one the seam's coordinates start from; (0, 0) when Qt lists no screen.
Point mainScreenTopLeft();

} // namespace velquin
