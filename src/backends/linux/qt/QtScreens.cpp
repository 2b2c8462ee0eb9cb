#include "backends/linux/qt/QtScreens.h"

#include "backends/linux/qt/ScreenCoordinates.h"

#include <QGuiApplication>
#include <QScreen>

namespace velquin {

std::vector<Rect> QtScreens::screenFrames() const {
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary) {
        return {};
    }
    const QRect main = primary->geometry();
    std::vector<Rect> frames{seamRect(main, main)};
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary) {
            frames.push_back(seamRect(screen->geometry(), main));
        }
    }
    return frames;
}

} // namespace velquin
