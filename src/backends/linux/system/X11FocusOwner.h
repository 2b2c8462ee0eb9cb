#pragma once

#include <cstdint>
#include <xcb/xcb.h>

namespace velquin {

// Whether the window that has the keyboard focus belongs to process `pid`: by the _NET_WM_PID
// of that window or of its nearest ancestor that has one. No focus, focus following the
// pointer, and errors (a window destroyed meanwhile) all count as someone else's.
bool inputFocusBelongsTo(xcb_connection_t* connection, xcb_atom_t netWmPid, std::uint32_t pid);

} // namespace velquin
