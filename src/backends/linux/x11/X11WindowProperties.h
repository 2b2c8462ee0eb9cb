#pragma once

#include "backends/linux/x11/WindowPlacement.h"
#include "backends/linux/x11/XcbConnection.h"

#include <optional>
#include <string>
#include <vector>

namespace velquin {

// Reads of the window-manager properties; absent when the window or property is not there.
std::optional<int> windowPid(const XcbConnection& x11, xcb_window_t window);
// WM_CLASS's class part (its instance part when the class is empty).
std::optional<std::string> windowClass(const XcbConnection& x11, xcb_window_t window);
// _NET_WM_NAME, else WM_NAME as UTF-8 (from UTF-8, Latin-1, or compound text that stays within
// Latin-1).
std::optional<std::string> windowTitle(const XcbConnection& x11, xcb_window_t window);
// _GTK_FRAME_EXTENTS: the shadow a client-side decorated window draws around itself.
std::optional<FrameInsets> gtkFrameExtents(const XcbConnection& x11, xcb_window_t window);
// _NET_CLIENT_LIST of the root, in the window manager's order.
std::vector<xcb_window_t> clientList(const XcbConnection& x11);
std::optional<xcb_window_t> activeWindow(const XcbConnection& x11);

} // namespace velquin
