#pragma once

#include <optional>
#include <vector>
#include <xcb/xcb.h>

namespace velquin {

// The children of `window` from the bottom of the stack to the top; empty when it has gone.
std::vector<xcb_window_t> childrenOf(xcb_connection_t* connection, xcb_window_t window);

// Whether `window` carries WM_STATE (atom `wmState`), which a window manager sets on the client
// windows it manages.
bool hasWmState(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t wmState);

// Where a window stands in the tree, as a window manager sees it.
struct WindowAncestry {
    // The window or its nearest ancestor with WM_STATE; XCB_NONE when none has it.
    xcb_window_t client = XCB_NONE;
    // The child of the root the window is in (the client itself without a window manager), when
    // the climb reached it without meeting a client; XCB_NONE otherwise.
    xcb_window_t topLevel = XCB_NONE;
    xcb_window_t root = XCB_NONE;
};

// Climbs from `window` towards the root, stopping at the first client window.
WindowAncestry ancestryOf(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t wmState);

// The client inside a window manager's frame: the frame itself or the first window below it with
// WM_STATE, a few levels down at most.
std::optional<xcb_window_t> clientInFrame(xcb_connection_t* connection, xcb_window_t frame,
                                          xcb_atom_t wmState);

} // namespace velquin
