#pragma once

#include "backends/linux/system/SessionInstanceGuard.h"
#include "platform/ports/Log.h"

#include <memory>
#include <optional>

namespace velquin {

// Before Qt starts: Velquin runs on an X11 display only (XWayland included). Prints why not and
// gives the exit status when the display cannot be used; otherwise makes Qt use that display
// even where a Wayland one is advertised too.
std::optional<int> exitStatusForUnusableDisplay();

// The action of the session's Velquin that shows its status menu's window.
inline constexpr char preferencesAction[] = "preferences";

// Right after Qt has started, before anything else: the session's one Velquin, held until the
// returned guard goes; empty, after saying so, when another one runs already.
std::unique_ptr<SessionInstanceGuard> claimSessionInstance(Log& log);

// For `velquin --preferences` when another Velquin runs: asks that one to show its status menu's
// window. The exit status, after saying why, when it could not be asked.
int showPreferencesInRunningVelquin(Log& log);

} // namespace velquin
