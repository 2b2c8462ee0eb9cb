#include "backends/linux/qt/XEmbedTrayPresence.h"

#include "backends/linux/x11/X11Windows.h"
#include "backends/linux/x11/XcbReply.h"

#include <QGuiApplication>
#include <string>

// Xlib's macros (None, Bool, Status, ...) must come after every Qt header.
#include <X11/Xlib.h>

namespace velquin {

bool xembedTrayIsPresent() {
    const auto* x11 = qGuiApp != nullptr
                          ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                          : nullptr;
    Display* display = x11 != nullptr ? x11->display() : nullptr;
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (display == nullptr || connection == nullptr) {
        return false;
    }
    // Asked through xcb: Xlib requests on Qt's display, whose events Qt's own thread reads, can
    // make Xlib lose count of its requests. The screen's number is read from the display alone.
    const std::string selection = "_NET_SYSTEM_TRAY_S" + std::to_string(DefaultScreen(display));
    const xcb_atom_t atom = internAtom(connection, selection.c_str());
    if (atom == XCB_ATOM_NONE) {
        return false;
    }
    const auto owner = replyTo(connection, xcb_get_selection_owner(connection, atom),
                               xcb_get_selection_owner_reply);
    return owner && owner->owner != XCB_NONE;
}

} // namespace velquin
