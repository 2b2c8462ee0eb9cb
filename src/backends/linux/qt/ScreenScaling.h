#pragma once

#include "platform/ports/Geometry.h"

#include <vector>

namespace velquin {

// A monitor as Qt lays it out in its device-independent pixels, with its device pixel ratio.
// Qt keeps a monitor's top left where the X server has it and divides only its size, so the
// monitor's device pixels start at the same corner: a point maps about that corner, and a
// desktop of mixed scales has gaps (or overlaps) between its monitors in Qt's coordinates.
struct ScaledScreen {
    // Top left origin, y downwards, as QScreen::geometry().
    Rect geometry;
    double devicePixelRatio = 1;
};

// The monitor's area in X root (device) pixels.
Rect deviceGeometry(const ScaledScreen& screen);

// From Qt's global coordinates to the X root window's, about the monitor holding the point (the
// nearest one when none does); unchanged without monitors.
Point devicePoint(Point qtPoint, const std::vector<ScaledScreen>& screens);

// From the X root window's coordinates to Qt's, about the monitor holding the device point (the
// nearest one when none does); unchanged without monitors.
Point qtGlobalPoint(Point device, const std::vector<ScaledScreen>& screens);

} // namespace velquin
