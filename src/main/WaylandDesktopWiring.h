#pragma once

#include "backends/linux/system/LinuxSession.h"
#include "backends/linux/system/LinuxSettings.h"
#include "platform/ports/KeyEvents.h"
#include "platform/ports/Log.h"
#include "platform/ports/UserNotifications.h"

#include <QDBusConnection>

namespace velquin {

// What main has made already that a Wayland session's objects use.
struct WaylandDesktopInputs {
    const LinuxSession& session;
    Log& log;
    QDBusConnection sessionBus;
    UserNotifications& userNotifications;
    const LinuxSettings& settings;
    // X11's, which hear XWayland's windows (and refuse monitors without XWayland).
    KeyEvents* x11KeyEvents;
};

// The objects of a Wayland session, made in this one place: each piece of the Wayland mode is
// made here and handed to main as the port it serves, in the place of X11's. Made only in a
// Wayland session; lives as long as main's other services. Main thread.
class WaylandDesktop {
public:
    explicit WaylandDesktop(const WaylandDesktopInputs& inputs);
    ~WaylandDesktop();
    WaylandDesktop(const WaylandDesktop&) = delete;
    WaylandDesktop& operator=(const WaylandDesktop&) = delete;

    // Flags-changed events of the whole session.
    KeyEvents& keyEvents() const;

private:
    KeyEvents* keyEvents_;
};

} // namespace velquin
