#include "SessionStart.h"

#include "backends/linux/system/ApplicationActions.h"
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

int showPreferencesInRunningVelquin(Log& log) {
    // Only a Velquin found by its name on the session bus can be asked; one found by its lock
    // file cannot.
    const auto problem =
        askForAction(QDBusConnection::sessionBus(),
                     QString::fromLatin1(SessionInstanceGuard::busName), preferencesAction);
    if (!problem) {
        return 0;
    }
    log.write("The Velquin that runs could not be asked to show its menu: " + *problem);
    return 1;
}

} // namespace velquin
