#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <functional>

namespace velquin {

// Runs Qt's events until `done` holds or `milliseconds` have passed; true when it holds.
inline bool waitUntil(const std::function<bool()>& done, int milliseconds = 5000) {
    QElapsedTimer elapsed;
    elapsed.start();
    while (!done()) {
        if (elapsed.elapsed() >= milliseconds) {
            return false;
        }
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    }
    return true;
}

} // namespace velquin
