#pragma once

#include "platform/ports/Geometry.h"

#include <optional>

namespace velquin {

// The borders a client-side decorated window draws around its content (its shadow), as its
// toolkit announces them on the X window.
struct FrameInsets {
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;
};

// Where a top-level window lies as X tells it: its frame (the window manager's, when it draws
// one), its client window's area, the shadow its toolkit draws inside that area, and whether it
// is a pop-up (override-redirect: an open menu).
struct WindowPlacement {
    Rect frame;
    Rect clientArea;
    std::optional<FrameInsets> insets;
    bool popup = false;
};

} // namespace velquin
