#pragma once

#include "backends/linux/system/LinuxSession.h"
#include "backends/linux/system/SessionInstanceGuard.h"
#include "platform/ports/Log.h"

#include <memory>
#include <optional>

namespace velquin {

// Before Qt starts: the session Velquin serves, found from the environment and the displays
// that answer, with Qt set to run on the platform chosen for it (XWayland where there is one,
// as the popover is placed there). Empty, after printing why, where no session can be served.
std::optional<LinuxSession> sessionBeforeQtStarts();

// The action of the session's Velquin that shows its status menu's window.
inline constexpr char preferencesAction[] = "preferences";

// Right after Qt has started, before anything else: the session's one Velquin, held until the
// returned guard goes; empty, after saying so, when another one runs already.
std::unique_ptr<SessionInstanceGuard> claimSessionInstance(Log& log, const LinuxSession& session);

// For `velquin --preferences` when another Velquin runs: asks that one to show its status menu's
// window. The exit status, after saying why, when it could not be asked.
int showPreferencesInRunningVelquin(Log& log);

} // namespace velquin
