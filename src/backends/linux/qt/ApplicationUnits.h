#pragma once

#include "backends/linux/x11/WindowPlacement.h"
#include "platform/ports/Geometry.h"

#include <vector>

namespace velquin {

// How an application counts on the screen. Toolkits that scale report their accessibility
// positions in their own device-independent units: GTK 3 under GDK_SCALE divides the X root's
// device pixels by its scale about the root's origin, Qt divides by each monitor's factor about
// that monitor's top left. Either way the map is the same for every point of one window: a
// device point and where the application puts it, and the device pixels per unit.
struct ApplicationUnits {
    double scale = 1;
    Point deviceOrigin;
    Point unitOrigin;
    friend bool operator==(const ApplicationUnits&, const ApplicationUnits&) = default;
};

Point applicationPoint(Point device, const ApplicationUnits& units);
WindowPlacement applicationPlacement(const WindowPlacement& window, const ApplicationUnits& units);

// The units of the application showing `window` (X's device pixels), measured against the
// extents it reports for its top-level windows: the one whose size is the X window's (or its
// window manager frame's) divided by one factor, and whose top left lies where one of the
// toolkits' maps puts the X window's, about the root's origin or a monitor's top left
// (`monitorCorners`, device pixels). Device pixels when none matches so, or the factor is 1:
// among them GTK 4's window-relative extents, which are told apart elsewhere.
ApplicationUnits measuredApplicationUnits(const std::vector<Rect>& reportedWindows,
                                          const WindowPlacement& window,
                                          const std::vector<Point>& monitorCorners);

} // namespace velquin
