#pragma once

#include "backends/linux/x11/WindowPlacement.h"
#include "backends/linux/x11/XcbConnection.h"

#include <vector>

namespace velquin {

// A top-level window that holds a point: where it lies, its client window, and its process (0
// when the client names none).
struct WindowAtPoint {
    WindowPlacement placement;
    xcb_window_t client = XCB_NONE;
    int pid = 0;
};

// The mapped top-level windows that hold the point, in X stacking order from the top.
std::vector<WindowAtPoint> windowsAtPoint(const XcbConnection& x11, Point point);

} // namespace velquin
