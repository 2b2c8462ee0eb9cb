#pragma once

#include "backends/linux/x11/WindowPlacement.h"
#include "platform/ports/Geometry.h"

#include <optional>

namespace velquin {

bool holds(const Rect& extents, Point point);

// Extents that say nothing about where the element is: GTK's page tabs report (-1, -1, -1, -1),
// closed menu items and hidden notebook pages stand at the smallest integer.
bool hasBadExtents(const Rect& extents);

// How far apart two window rectangles are: small for the same window seen by X and by the bus.
double windowDistance(const Rect& a, const Rect& b);

// Where on the screen a window whose extents are relative to itself (GTK 4's) has its origin:
// inside its X client window by the announced insets, else centred in it.
Point windowRelativeOrigin(const Rect& clientArea, const Size& windowSize,
                           const std::optional<FrameInsets>& insets);

} // namespace velquin
