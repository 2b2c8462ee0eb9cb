#pragma once

#include "backends/linux/qt/ScreenScaling.h"
#include "platform/ports/Geometry.h"

#include <QPoint>
#include <QRect>

namespace velquin {

// Between Qt's global coordinates (origin at the top left of the virtual desktop, y downwards)
// and the seam's (origin at the bottom left of the main screen, y upwards), given the main
// screen's Qt geometry. Points name pixels: the main screen's top row is its height minus one,
// as the flip back to the accessibility interface's top-left coordinates expects.
Point seamPoint(QPoint point, const QRect& mainScreen);
QPoint qtPoint(Point point, const QRect& mainScreen);
Rect seamRect(const QRect& rect, const QRect& mainScreen);
QRect qtRect(const Rect& rect, const QRect& mainScreen);

// The primary screen's geometry, or an empty rectangle when there is no screen.
QRect mainScreenGeometry();

// Qt's monitors with their device pixel ratios, in Qt's order.
std::vector<ScaledScreen> scaledScreens();

} // namespace velquin
