#pragma once

#include "platform/Geometry.h"

#include <X11/Xlib.h>
#include <vector>

namespace velquin {

// A top-level window that holds a point: its frame on the root (the window manager's, when it
// draws one), its client window and the client's area on the root, and its process (0 when the
// client names none).
struct WindowAtPoint {
    Rect frame;
    Window client = None;
    Rect clientArea;
    int pid = 0;
};

// The mapped top-level windows that hold the point, in X stacking order from the top.
std::vector<WindowAtPoint> windowsAtPoint(Display* display, Point point);

} // namespace velquin
