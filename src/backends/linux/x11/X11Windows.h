#pragma once

#include <cstdint>
#include <optional>
#include <xcb/xcb.h>

namespace velquin {

// The atom of `name`, created when no client has used it yet; XCB_ATOM_NONE on an error.
xcb_atom_t internAtom(xcb_connection_t* connection, const char* name);

// The one 32-bit value of type `type` that `window`'s `property` holds, if it holds one.
std::optional<std::uint32_t> singleWordProperty(xcb_connection_t* connection, xcb_window_t window,
                                                xcb_atom_t property, xcb_atom_t type);

// The process id `window` carries in its _NET_WM_PID property (atom `netWmPid`), if it has one.
std::optional<std::uint32_t> windowPid(xcb_connection_t* connection, xcb_window_t window,
                                       xcb_atom_t netWmPid);

// Whether the window that has the keyboard focus belongs to process `pid`: by the _NET_WM_PID
// of that window or of its nearest ancestor that has one. No focus, focus following the
// pointer, and errors (a window destroyed meanwhile) all count as someone else's.
bool inputFocusBelongsTo(xcb_connection_t* connection, xcb_atom_t netWmPid, std::uint32_t pid);

} // namespace velquin
