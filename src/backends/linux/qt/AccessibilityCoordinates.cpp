#include "backends/linux/qt/AccessibilityCoordinates.h"

#include "backends/linux/qt/ScreenCoordinates.h"

namespace velquin {

Point rootPoint(Point accessibilityPoint, Point mainScreenTopLeft,
                const std::vector<ScaledScreen>& screens) {
    return devicePoint(
        {accessibilityPoint.x + mainScreenTopLeft.x, accessibilityPoint.y + mainScreenTopLeft.y},
        screens);
}

Point rootPointOnThisDesktop(Point accessibilityPoint) {
    return rootPoint(accessibilityPoint, mainScreenTopLeft(), scaledScreens());
}

Point mainScreenTopLeft() {
    const QRect main = mainScreenGeometry();
    return {static_cast<double>(main.left()), static_cast<double>(main.top())};
}

} // namespace velquin
