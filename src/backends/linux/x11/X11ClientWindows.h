#pragma once

#include <optional>
#include <xcb/xcb.h>

namespace velquin {

// The top-level window of process `pid` highest in the stacking order that is shown: a child of
// the root, or the client a window manager's frame holds, that carries that _NET_WM_PID. None
// when the process shows no window. Windows that vanish meanwhile are passed over.
std::optional<xcb_window_t> frontWindowOfProcess(xcb_connection_t* connection, xcb_window_t root,
                                                 int pid);

} // namespace velquin
