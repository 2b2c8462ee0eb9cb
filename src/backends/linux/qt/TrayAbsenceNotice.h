#pragma once

#include "backends/linux/qt/StatusMenuWindow.h"
#include "platform/ports/UserNotifications.h"

#include <QTimer>
#include <chrono>
#include <functional>

namespace velquin {

// How the user learns that no tray hosts the status item.
struct NoTrayTelling {
    // Hands `notice` to the desktop; runs `whenNotShown` from the event loop when nothing
    // showed it.
    std::function<void(const UserNotification& notice, std::function<void()> whenNotShown)> deliver;
    UserNotification notice;
    // How long a tray may take to appear before the user is told: a login starts the panel and
    // Velquin together.
    std::chrono::milliseconds wait;
};

// Tells the user once, where they look, that the status item has no tray: a desktop
// notification once the tray has had its wait, and the status menu's window with the same
// words when no notification server showed it. A tray that appears ends it: nothing more is
// said, and the window no longer says it. Main thread.
class TrayAbsenceNotice {
public:
    TrayAbsenceNotice(NoTrayTelling telling, StatusMenuWindow& window);

    // No tray now: the user is told after the wait, unless one appears meanwhile.
    void trayMissing();
    void trayFound();
    const UserNotification& notice() const { return telling_.notice; }

private:
    void tell();

    NoTrayTelling telling_;
    StatusMenuWindow& window_;
    // Also what a late answer of the notification server checks is still there.
    QTimer wait_;
    bool waitStarted_ = false;
    bool trayFound_ = false;
};

} // namespace velquin
