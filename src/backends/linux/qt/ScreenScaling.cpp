#include "backends/linux/qt/ScreenScaling.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velquin {
namespace {

// How far the point lies outside the rectangle; 0 inside it.
double distanceOutside(const Rect& rect, Point point) {
    const double right = rect.origin.x + rect.size.width;
    const double bottom = rect.origin.y + rect.size.height;
    const double dx = std::max({rect.origin.x - point.x, 0.0, point.x - right});
    const double dy = std::max({rect.origin.y - point.y, 0.0, point.y - bottom});
    return std::hypot(dx, dy);
}

bool holds(const Rect& rect, Point point) {
    return point.x >= rect.origin.x && point.y >= rect.origin.y &&
           point.x < rect.origin.x + rect.size.width && point.y < rect.origin.y + rect.size.height;
}

// The monitor holding the point, or the nearest one.
template <typename AreaOf>
const ScaledScreen& screenNearest(Point point, const std::vector<ScaledScreen>& screens,
                                  AreaOf areaOf) {
    const ScaledScreen* nearest = &screens.front();
    double nearestDistance = std::numeric_limits<double>::infinity();
    for (const ScaledScreen& screen : screens) {
        const Rect area = areaOf(screen);
        if (holds(area, point)) {
            return screen;
        }
        if (const double distance = distanceOutside(area, point); distance < nearestDistance) {
            nearestDistance = distance;
            nearest = &screen;
        }
    }
    return *nearest;
}

Point scaledAbout(Point point, Point corner, double factor) {
    return {corner.x + (point.x - corner.x) * factor, corner.y + (point.y - corner.y) * factor};
}

} // namespace

Rect deviceGeometry(const ScaledScreen& screen) {
    return {screen.geometry.origin,
            {std::round(screen.geometry.size.width * screen.devicePixelRatio),
             std::round(screen.geometry.size.height * screen.devicePixelRatio)}};
}

Point devicePoint(Point qtPoint, const std::vector<ScaledScreen>& screens) {
    if (screens.empty()) {
        return qtPoint;
    }
    const ScaledScreen& screen =
        screenNearest(qtPoint, screens, [](const ScaledScreen& s) { return s.geometry; });
    return scaledAbout(qtPoint, screen.geometry.origin, screen.devicePixelRatio);
}

Point qtGlobalPoint(Point device, const std::vector<ScaledScreen>& screens) {
    if (screens.empty()) {
        return device;
    }
    const ScaledScreen& screen = screenNearest(device, screens, deviceGeometry);
    return scaledAbout(device, screen.geometry.origin, 1 / screen.devicePixelRatio);
}

} // namespace velquin
