#pragma once

#include "backends/linux/atspi/AtspiKeyEvents.h"
#include "backends/linux/atspi/MergedKeyEvents.h"
#include "backends/linux/system/LinuxSession.h"
#include "backends/linux/system/LinuxSettings.h"
#include "backends/linux/x11/X11KeyEvents.h"
#include "platform/ports/KeyEvents.h"
#include "platform/ports/Log.h"
#include "platform/ports/UserNotifications.h"

#include <QDBusConnection>
#include <memory>

namespace velquin {

// What main has made already that a Wayland session's objects use.
struct WaylandDesktopInputs {
    const LinuxSession& session;
    Log& log;
    QDBusConnection sessionBus;
    UserNotifications& userNotifications;
    const LinuxSettings& settings;
    // X11's, which hear XWayland's windows; none without XWayland.
    X11KeyEvents* x11KeyEvents;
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

    // Flags-changed events of the whole session: native windows' keys over the accessibility
    // bus, XWayland's through X11 too, each counted once.
    KeyEvents& keyEvents() const { return *keyEvents_; }

private:
    std::unique_ptr<AtspiKeyEvents> busKeys_;
    std::unique_ptr<MergedKeyEvents> keyEvents_;
};

} // namespace velquin
