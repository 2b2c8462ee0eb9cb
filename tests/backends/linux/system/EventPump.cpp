#include "EventPump.h"

#include <QCoreApplication>
#include <memory>

namespace velquin {

void ensureQtApplication() {
    static int argc = 1;
    static char name[] = "velquin-tests";
    static char* argv[] = {name, nullptr};
    static const std::unique_ptr<QCoreApplication> application =
        QCoreApplication::instance() ? nullptr : std::make_unique<QCoreApplication>(argc, argv);
}

bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds wait) {
    ensureQtApplication();
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

} // namespace velquin
