#pragma once

#include "platform/ports/Geometry.h"

#include <optional>

namespace velquin {

bool holds(const Rect& extents, Point point);

// Extents that say nothing about where the element is: GTK's page tabs report (-1, -1, -1, -1),
// closed menu items and hidden notebook pages stand at the smallest integer.
bool hasBadExtents(const Rect& extents);

// How far apart two window rectangles are: small for the same window seen by X and by the bus.
double windowDistance(const Rect& a, const Rect& b);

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

// Where on the screen a window whose extents are relative to itself (GTK 4's) has its origin:
// inside its X client window by the announced insets, else centred in it.
Point windowRelativeOrigin(const Rect& clientArea, const Size& windowSize,
                           const std::optional<FrameInsets>& insets);

} // namespace velquin
