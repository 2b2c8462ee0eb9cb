#pragma once

#include "HitTestGeometry.h"

#include <X11/Xlib.h>
#include <optional>
#include <string>
#include <vector>

namespace velquin {

// Reads of the window-manager properties; absent when the window or property is not there.
std::optional<int> windowPid(Display* display, Window window);
// WM_CLASS's class part (its instance part when the class is empty).
std::optional<std::string> windowClass(Display* display, Window window);
bool hasWmState(Display* display, Window window);
// _NET_WM_NAME, else WM_NAME in any encoding, as UTF-8.
std::optional<std::string> windowTitle(Display* display, Window window);
// _GTK_FRAME_EXTENTS: the shadow a client-side decorated window draws around itself.
std::optional<FrameInsets> gtkFrameExtents(Display* display, Window window);
// _NET_CLIENT_LIST of the root, in the window manager's order.
std::vector<Window> clientList(Display* display);
std::optional<Window> activeWindow(Display* display);

} // namespace velquin
