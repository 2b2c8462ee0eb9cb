#pragma once

#include "HitTestGeometry.h"

#include <X11/Xlib.h>
#include <vector>

namespace velquin {

// A top-level window that holds a point: where it lies, its client window, and its process (0
// when the client names none).
struct WindowAtPoint {
    WindowPlacement placement;
    Window client = None;
    int pid = 0;
};

// The mapped top-level windows that hold the point, in X stacking order from the top.
std::vector<WindowAtPoint> windowsAtPoint(Display* display, Point point);

} // namespace velquin
