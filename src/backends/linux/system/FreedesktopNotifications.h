#pragma once

#include "platform/ports/Log.h"
#include "platform/ports/UserNotifications.h"

#include <QDBusConnection>
#include <QObject>
#include <chrono>
#include <functional>
#include <memory>

namespace velquin {

// Notifications through the desktop's notification server (org.freedesktop.Notifications on
// the session bus), as the application "Velquin". Each call is asynchronous: a bus without a
// server, or a server that does not answer in time, costs a log line when the answer is due.
class FreedesktopNotifications final : public UserNotifications {
public:
    // `answerWait`: how long a server may take to answer before it counts as none.
    FreedesktopNotifications(Log& log, QDBusConnection bus,
                             std::chrono::milliseconds answerWait = std::chrono::seconds(25));
    ~FreedesktopNotifications() override;
    FreedesktopNotifications(const FreedesktopNotifications&) = delete;
    FreedesktopNotifications& operator=(const FreedesktopNotifications&) = delete;

    void deliver(const UserNotification& notification) override;
    // As `deliver`, and runs `whenNotShown` from the event loop when no server took it, for
    // news that must reach the user some other way then.
    void deliver(const UserNotification& notification, std::function<void()> whenNotShown);

private:
    Log& log_;
    QDBusConnection bus_;
    std::chrono::milliseconds answerWait_;
    // Parent of the calls waiting for an answer, whose handlers go with it.
    std::unique_ptr<QObject> pending_;
};

} // namespace velquin
