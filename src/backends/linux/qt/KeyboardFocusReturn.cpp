#include "backends/linux/qt/KeyboardFocusReturn.h"

#include "backends/linux/x11/X11WindowTree.h"
#include "backends/linux/x11/X11Windows.h"
#include "backends/linux/x11/XcbReply.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <utility>
#include <xcb/xcb.h>

namespace velquin {
namespace {

// _NET_ACTIVE_WINDOW's source indication for a pager: the user asked for the switch, so the
// window manager does not treat it as focus stealing.
constexpr std::uint32_t sourceIndicationPager = 2;

// Qt's own connection, so that the focus change follows the panel's unmapping in order.
xcb_connection_t* qtConnection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The window manager's view of the window: its client window (WM_STATE), and the root.
void askWindowManagerToActivate(xcb_connection_t* connection, const WindowAncestry& window) {
    const xcb_atom_t netActiveWindow = internAtom(connection, "_NET_ACTIVE_WINDOW");
    if (window.client == XCB_NONE || netActiveWindow == XCB_ATOM_NONE) {
        return;
    }
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window.client;
    message.type = netActiveWindow;
    message.data.data32[0] = sourceIndicationPager;
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, window.root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
}

// Whether the window manager keeps _NET_ACTIVE_WINDOW on the root and names no window there. A
// Wayland compositor names none while a native window has the focus, and leaves the X focus on a
// window of its own or on the X client that had it last: neither is where the keys must go back.
bool windowManagerNamesNoActiveWindow(xcb_connection_t* connection) {
    const xcb_atom_t netActiveWindow = internAtom(connection, "_NET_ACTIVE_WINDOW");
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (netActiveWindow == XCB_ATOM_NONE || screen == nullptr) {
        return false;
    }
    const XcbReply<xcb_get_property_reply_t> active(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, screen->root, netActiveWindow, XCB_ATOM_WINDOW, 0, 1),
        nullptr));
    if (!active || active->type != XCB_ATOM_WINDOW ||
        xcb_get_property_value_length(active.get()) < static_cast<int>(sizeof(xcb_window_t))) {
        return false;
    }
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(active.get())) == XCB_NONE;
}

} // namespace

void KeyboardFocusReturn::remember() {
    window_.reset();
    xcb_connection_t* connection = qtConnection();
    if (connection == nullptr || windowManagerNamesNoActiveWindow(connection)) {
        return;
    }
    const XcbReply<xcb_get_input_focus_reply_t> focus(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    if (focus && focus->focus != XCB_NONE && focus->focus != XCB_INPUT_FOCUS_POINTER_ROOT) {
        window_ = focus->focus;
    }
}

void KeyboardFocusReturn::restore() {
    xcb_connection_t* connection = qtConnection();
    if (connection == nullptr || !window_) {
        return;
    }
    const xcb_window_t window = *std::exchange(window_, std::nullopt);
    askWindowManagerToActivate(connection,
                               ancestryOf(connection, window, internAtom(connection, "WM_STATE")));
    // Directly as well: a window manager acts later, or not at all, and the keys sent next must
    // find the focus there. A window unmapped meanwhile answers with an error, which is dropped.
    const XcbReply<xcb_generic_error_t> error(xcb_request_check(
        connection,
        xcb_set_input_focus_checked(connection, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME)));
}

} // namespace velquin
