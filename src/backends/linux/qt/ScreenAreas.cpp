#include "backends/linux/qt/ScreenAreas.h"

#include <QGuiApplication>
#include <QScreen>

namespace velquin {

std::vector<ScreenArea> screenAreas() {
    std::vector<ScreenArea> screens;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary) {
        screens.push_back({primary->geometry(), primary->availableGeometry()});
    }
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary) {
            screens.push_back({screen->geometry(), screen->availableGeometry()});
        }
    }
    return screens;
}

} // namespace velquin
