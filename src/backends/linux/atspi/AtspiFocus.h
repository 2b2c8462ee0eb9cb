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

// A top-level client window of another process.
struct FocusedClient {
    xcb_window_t window = XCB_NONE;
    int pid = 0;
};

// The window manager's active window; when there is none, or it is one of ours, the window with
// the X input focus. None when neither names another process's window.
std::optional<FocusedClient> focusedClient(const XcbConnection& x11, int ownPid);

// Where the keyboard focus is: the window manager's active window, or when there is none or it
// is one of ours, the window with the X input focus. Its application when that is on the bus;
// else the window itself, whose program is not (xterm). Without either window, the application
// whose window is active; neither when none is.
struct KeyboardFocus {
    AccessibleRef application;
    std::optional<FocusedClient> clientOffTheBus;
};
KeyboardFocus keyboardFocus(const XcbConnection& x11, int ownPid);

} // namespace velquin
