#include "SessionStart.h"

#include "backends/linux/x11/X11DisplayCheck.h"

#include <QByteArray>
#include <cstdio>
#include <cstdlib>

namespace velquin {

std::optional<int> exitStatusForUnusableDisplay() {
    if (const auto problem = x11DisplayProblem(std::getenv("DISPLAY"))) {
        std::fprintf(stderr, "%s\n", x11DisplayProblemMessage(*problem).c_str());
        return 1;
    }
    if (!qgetenv("QT_QPA_PLATFORM").startsWith("xcb")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    return std::nullopt;
}

std::unique_ptr<SessionInstanceGuard> claimSessionInstance(Log& log) {
    const char* display = std::getenv("DISPLAY");
    auto guard = std::make_unique<SessionInstanceGuard>(
        QDBusConnection::sessionBus(), sessionInstanceLockFile(display == nullptr ? "" : display));
    if (guard->anotherIsRunning()) {
        log.write("Velquin is already running.");
        return nullptr;
    }
    return guard;
}

} // namespace velquin
