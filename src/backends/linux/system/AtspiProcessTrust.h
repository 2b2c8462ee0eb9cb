#pragma once

#include "platform/Log.h"
#include "platform/ProcessTrust.h"

#include <QDBusConnection>
#include <optional>
#include <string>

namespace velquin {

// The displays of the session, as DISPLAY and WAYLAND_DISPLAY name them; empty when unset.
struct SessionDisplays {
    std::string x11;
    std::string wayland;

    static SessionDisplays fromEnvironment();
};

// Trusted while the session has a reachable X11 display (key events and window stacking come
// from there) and the desktop's accessibility bus is enabled (org.a11y.Status.IsEnabled on
// org.a11y.Bus); a pure Wayland session is never trusted. Each change of reason for not being
// trusted is logged once. Main thread; each query is at most a few short calls on the bus.
class AtspiProcessTrust final : public ProcessTrust {
public:
    AtspiProcessTrust(Log& log, QDBusConnection sessionBus, SessionDisplays displays);

    bool isProcessTrusted() override;
    // Asks the accessibility bus to turn accessibility on, starting the bus's launcher if need
    // be, then answers as the routine query does.
    bool isProcessTrustedPromptingUser() override;

    // Why the last query found the process untrusted, for the user; empty after a trusted one.
    const std::string& untrustedReason() const { return reason_; }

private:
    std::optional<std::string> displayProblem() const;
    bool answer(std::string reason);

    Log& log_;
    QDBusConnection bus_;
    SessionDisplays displays_;
    std::string reason_;
};

} // namespace velquin
