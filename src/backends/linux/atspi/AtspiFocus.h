#pragma once

#include "backends/linux/atspi/AtspiQueries.h"
#include "backends/linux/x11/XcbConnection.h"

namespace velquin {

// The applications on the accessibility bus, except the one of `ownPid`, which is never asked
// anything: a synchronous request into this process would wait for itself.
std::vector<AccessibleRef> otherApplications(int ownPid);
AccessibleRef applicationOfPid(int pid, int ownPid);

// The application window that has the keyboard focus (state active); null when none has.
AccessibleRef activeWindowOf(AtspiAccessible* application);

// The application of the window manager's active window; when there is none, or it is one of
// ours, the application of the window with the X input focus; else the one whose window is
// active.
AccessibleRef focusedApplication(const XcbConnection& x11, int ownPid);

} // namespace velquin
