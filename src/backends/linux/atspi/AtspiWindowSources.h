#pragma once

#include "backends/linux/x11/XcbConnection.h"

#include <memory>

namespace velquin {

class CompositorWindows;

// Where the accessibility backend learns which window lies under a point and which one has the
// keyboard focus.
struct AtspiWindowSources {
    // X11's stacking: every window in an X11 session, XWayland's clients in a Wayland one. Its
    // connection may be closed (a Wayland session without XWayland).
    std::shared_ptr<const XcbConnection> x11;
    // A Wayland session's compositor, which alone knows where its native windows lie, top first;
    // X clients among them are still found through X. None: X's stacking alone. Outlives
    // every element made with it.
    CompositorWindows* compositor = nullptr;
    // Where nothing tells the pointer (sway, GNOME without Velquin's extension) the keyboard focus
    // stands in for it: the element "at" any point is the focused one, its caret the character
    // there.
    bool focusForPointer = false;
};

} // namespace velquin
