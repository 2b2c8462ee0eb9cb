#include "backends/linux/qt/ScreenCoordinates.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace velquin {
namespace {

int pixel(double coordinate) {
    return static_cast<int>(std::lround(coordinate));
}

// The row just below the main screen: rectangles flip about it, pixels about the row above.
int flipLine(const QRect& mainScreen) {
    return mainScreen.top() + mainScreen.height();
}

} // namespace

Point seamPoint(QPoint point, const QRect& mainScreen) {
    return {static_cast<double>(point.x() - mainScreen.left()),
            static_cast<double>(flipLine(mainScreen) - 1 - point.y())};
}

QPoint qtPoint(Point point, const QRect& mainScreen) {
    return {mainScreen.left() + pixel(point.x), flipLine(mainScreen) - 1 - pixel(point.y)};
}

Rect seamRect(const QRect& rect, const QRect& mainScreen) {
    return {{static_cast<double>(rect.left() - mainScreen.left()),
             static_cast<double>(flipLine(mainScreen) - (rect.top() + rect.height()))},
            {static_cast<double>(rect.width()), static_cast<double>(rect.height())}};
}

QRect qtRect(const Rect& rect, const QRect& mainScreen) {
    const int width = pixel(rect.size.width);
    const int height = pixel(rect.size.height);
    return {mainScreen.left() + pixel(rect.origin.x),
            flipLine(mainScreen) - pixel(rect.origin.y) - height, width, height};
}

QRect mainScreenGeometry() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

std::vector<ScaledScreen> scaledScreens() {
    std::vector<ScaledScreen> screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect geometry = screen->geometry();
        screens.push_back(
            {{{static_cast<double>(geometry.left()), static_cast<double>(geometry.top())},
              {static_cast<double>(geometry.width()), static_cast<double>(geometry.height())}},
             screen->devicePixelRatio()});
    }
    return screens;
}

} // namespace velquin
