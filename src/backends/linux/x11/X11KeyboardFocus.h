#pragma once

#include <cstdint>
#include <xcb/xcb.h>

namespace velquin {

// The atoms the keyboard focus is read with.
struct KeyboardFocusAtoms {
    xcb_atom_t netWmPid = XCB_ATOM_NONE;
    xcb_atom_t netActiveWindow = XCB_ATOM_NONE;
    xcb_atom_t netSupportingWmCheck = XCB_ATOM_NONE;
};

KeyboardFocusAtoms keyboardFocusAtoms(xcb_connection_t* connection);

// Whether process `pid` has the keyboard focus: the X input focus is in one of its windows and,
// when a window manager runs that names the active window, that is one of its windows too (the
// window manager may name a window that went away for a moment after the input focus moved).
bool keyboardFocusIsWith(xcb_connection_t* connection, const KeyboardFocusAtoms& atoms,
                         xcb_window_t root, std::uint32_t pid);

} // namespace velquin
