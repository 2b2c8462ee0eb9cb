#include "backends/linux/x11/X11SelectionWatch.h"

#include "backends/linux/x11/XcbReply.h"

#include <xcb/xfixes.h>

namespace velquin {

std::unique_ptr<X11SelectionWatch> X11SelectionWatch::open(const std::string& displayName,
                                                           const std::string& selection) {
    auto x11 = std::make_unique<XcbConnection>(displayName);
    xcb_connection_t* connection = x11->get();
    if (connection == nullptr) {
        return nullptr;
    }
    const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(connection, &xcb_xfixes_id);
    // The server serves XFixes only to a client that has said which version it speaks.
    const auto version =
        xfixes != nullptr && xfixes->present != 0
            ? replyTo(connection,
                      xcb_xfixes_query_version(connection, XCB_XFIXES_MAJOR_VERSION,
                                               XCB_XFIXES_MINOR_VERSION),
                      xcb_xfixes_query_version_reply)
            : nullptr;
    if (!version) {
        return nullptr;
    }
    // Checked, so that the watch is in place when this returns.
    const XcbReply<xcb_generic_error_t> refused(xcb_request_check(
        connection, xcb_xfixes_select_selection_input_checked(
                        connection, x11->root(), x11->atom(selection),
                        XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                            XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                            XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE)));
    if (refused) {
        return nullptr;
    }
    const std::uint8_t eventBase = xfixes->first_event;
    return std::unique_ptr<X11SelectionWatch>(new X11SelectionWatch(std::move(x11), eventBase));
}

std::int64_t X11SelectionWatch::changes() {
    xcb_connection_t* connection = x11_->get();
    if (connection == nullptr) {
        return changes_;
    }
    // A round trip: every notification sent before its reply has come in with it.
    replyTo(connection, xcb_get_input_focus(connection), xcb_get_input_focus_reply);
    while (const XcbReply<xcb_generic_event_t> event{xcb_poll_for_event(connection)}) {
        if ((event->response_type & 0x7f) == eventBase_ + XCB_XFIXES_SELECTION_NOTIFY) {
            ++changes_;
        }
    }
    return changes_;
}

} // namespace velquin
