#include "backends/linux/qt/QtClock.h"

#include <QDateTime>
#include <chrono>

namespace velquin {

double QtClock::now() const {
    return static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
}

double QtClock::uptime() const {
    const auto sinceBoot = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double>(sinceBoot).count();
}

} // namespace velquin
