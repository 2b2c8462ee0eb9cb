#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <functional>

namespace velquin {

// Runs Qt's events until `done` holds or `milliseconds` have passed; true when it holds. The
// default is generous for a shared machine running sanitized tests side by side: a wait that
// succeeds ends as soon as `done` holds.
inline bool waitUntil(const std::function<bool()>& done, int milliseconds = 15000) {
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
