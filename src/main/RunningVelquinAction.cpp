#include "RunningVelquinAction.h"

#include "backends/linux/system/ApplicationActions.h"
#include "backends/linux/system/SessionInstanceGuard.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>

namespace velquin {

int askRunningVelquin(int argc, char** argv, const std::string& action, std::ostream& err) {
    // Qt's D-Bus connections need an application object; this one opens no display.
    QCoreApplication application(argc, argv);
    auto bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        err << "velquin: there is no session bus, so no Velquin can be asked to " << action << "\n";
        return 1;
    }
    const auto busName = QString::fromLatin1(SessionInstanceGuard::busName);
    if (!bus.interface()->isServiceRegistered(busName)) {
        err << "velquin: no Velquin runs in this session; start it with 'velquin', then ask "
               "again\n";
        return 1;
    }
    if (const auto problem = askForAction(bus, busName, action)) {
        err << "velquin: the Velquin that runs could not be asked to " << action << ": " << *problem
            << "\n";
        return 1;
    }
    return 0;
}

} // namespace velquin
