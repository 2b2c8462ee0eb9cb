#pragma once

#include "backends/linux/system/AccessibilityBusStatus.h"
#include "backends/linux/system/LinuxSession.h"
#include "backends/linux/x11/XcbConnection.h"
#include "platform/ports/Log.h"
#include "platform/ports/ProcessTrust.h"

#include <QDBusConnection>
#include <memory>
#include <optional>
#include <string>

namespace velquin {

// The displays of the session, as DISPLAY names it; empty when unset.
struct SessionDisplays {
    std::string x11;

    static SessionDisplays fromEnvironment();
};

// Trusted while the desktop's accessibility bus is enabled (org.a11y.Status.IsEnabled on
// org.a11y.Bus) and, in an X11 session, the X11 display is reachable (key events and window
// stacking come from there); a Wayland session hears keys and finds text over the bus alone.
// Each change of reason for not being trusted is logged once. Main thread. A routine query
// costs no call: the display's connection is kept for the run and the bus's answer is followed
// as it changes.
class AtspiProcessTrust final : public ProcessTrust {
public:
    AtspiProcessTrust(Log& log, QDBusConnection sessionBus, SessionKind session,
                      SessionDisplays displays);
    ~AtspiProcessTrust() override;

    bool isProcessTrusted() override;
    // Asks the accessibility bus to turn accessibility on, starting the bus's launcher if need
    // be, then answers as the routine query does; a later query sees the launcher's answer.
    bool isProcessTrustedPromptingUser() override;

    // Why the last query found the process untrusted, for the user; empty after a trusted one.
    const std::string& untrustedReason() const { return reason_; }

private:
    std::optional<std::string> displayProblem();
    bool answer(std::string reason);

    Log& log_;
    SessionKind session_;
    SessionDisplays displays_;
    std::unique_ptr<XcbConnection> display_;
    AccessibilityBusStatus busStatus_;
    std::string reason_;
};

} // namespace velquin
