#pragma once

#include "platform/ports/Geometry.h"

#include <vector>

namespace velquin {

// From global screen coordinates (origin at the bottom left of the main screen, y upwards) to
// the accessibility interface's (origin at the top left of the main screen, y downwards). The
// point must lie on one of `screenFrames` (x in [minX, maxX), y in [minY, maxY)); when none
// holds it the result is (0, 0). The main screen comes first.
Point flippedScreenPoint(Point point, const std::vector<Rect>& screenFrames);

} // namespace velquin
