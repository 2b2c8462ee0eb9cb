#pragma once

#include <X11/Xlib.h>
#include <optional>
#include <string>

namespace velquin {

// The window's title in UTF-8: _NET_WM_NAME, else WM_NAME converted from its encoding; absent
// when the window has neither (or has gone).
std::optional<std::string> windowTitle(Display* display, Window window);

} // namespace velquin
