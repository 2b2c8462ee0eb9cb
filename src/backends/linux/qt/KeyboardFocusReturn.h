#pragma once

#include <cstdint>
#include <optional>

namespace velquin {

// Gives the X keyboard focus back to the window that had it before one of this application's
// windows took it, so that keys sent afterwards reach that window. Does nothing off X11.
// Main thread.
class KeyboardFocusReturn {
public:
    // Notes the window that has the focus now; none when the focus follows the pointer or the
    // window manager names no window active (under XWayland: a native window has the focus, which
    // the compositor gives back by itself).
    void remember();
    // Focuses the noted window again, through the window manager as well when there is one, and
    // returns once the X server has done it. A window that went away meanwhile is left alone.
    void restore();

private:
    std::optional<std::uint32_t> window_;
};

} // namespace velquin
