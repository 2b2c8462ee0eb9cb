#include "backends/linux/x11/X11KeyboardFocus.h"

#include "backends/linux/x11/X11Windows.h"

#include <optional>

namespace velquin {
namespace {

std::optional<xcb_window_t> windowProperty(xcb_connection_t* connection, xcb_window_t window,
                                           xcb_atom_t property) {
    return singleWordProperty(connection, window, property, XCB_ATOM_WINDOW);
}

// A running window manager names a window of its own on the root that names itself again; one
// that has quit leaves the root's property naming a window that is gone.
bool windowManagerRuns(xcb_connection_t* connection, const KeyboardFocusAtoms& atoms,
                       xcb_window_t root) {
    const auto check = windowProperty(connection, root, atoms.netSupportingWmCheck);
    return check && *check != XCB_NONE &&
           windowProperty(connection, *check, atoms.netSupportingWmCheck) == check;
}

} // namespace

KeyboardFocusAtoms keyboardFocusAtoms(xcb_connection_t* connection) {
    return {internAtom(connection, "_NET_WM_PID"), internAtom(connection, "_NET_ACTIVE_WINDOW"),
            internAtom(connection, "_NET_SUPPORTING_WM_CHECK")};
}

bool keyboardFocusIsWith(xcb_connection_t* connection, const KeyboardFocusAtoms& atoms,
                         xcb_window_t root, std::uint32_t pid) {
    if (!inputFocusBelongsTo(connection, atoms.netWmPid, pid)) {
        return false;
    }
    if (!windowManagerRuns(connection, atoms, root)) {
        return true;
    }
    const auto active = windowProperty(connection, root, atoms.netActiveWindow);
    if (!active) {
        // This window manager keeps no active window.
        return true;
    }
    return *active != XCB_NONE && windowPid(connection, *active, atoms.netWmPid) == pid;
}

} // namespace velquin
