#include "backends/linux/x11/X11PrimarySelection.h"

#include "backends/linux/x11/Latin1Text.h"
#include "backends/linux/x11/XcbReply.h"

#include <poll.h>

namespace velquin {
namespace {

using Clock = std::chrono::steady_clock;

// A selection larger than this (in 32-bit units) is not text anyone means to translate.
constexpr std::uint32_t maximumSelectionWords = 1 << 18;

// A window of our own that the owner delivers the text to, gone when the read ends.
class Requestor {
public:
    Requestor(xcb_connection_t* connection, xcb_window_t root)
        : connection_(connection)
        , window_(xcb_generate_id(connection)) {
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window_, root, -1, -1, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    }
    ~Requestor() {
        xcb_destroy_window(connection_, window_);
        xcb_flush(connection_);
    }
    Requestor(const Requestor&) = delete;
    Requestor& operator=(const Requestor&) = delete;

    xcb_window_t get() const { return window_; }

private:
    xcb_connection_t* connection_;
    xcb_window_t window_;
};

// Nothing else on this connection asks for events: whatever else comes is dropped.
std::optional<xcb_selection_notify_event_t> awaitNotification(xcb_connection_t* connection,
                                                              xcb_window_t requestor,
                                                              Clock::time_point deadline) {
    xcb_flush(connection);
    for (;;) {
        while (const XcbReply<xcb_generic_event_t> event{xcb_poll_for_event(connection)}) {
            if ((event->response_type & 0x7f) == XCB_SELECTION_NOTIFY) {
                const auto& notification =
                    *reinterpret_cast<const xcb_selection_notify_event_t*>(event.get());
                if (notification.requestor == requestor) {
                    return notification;
                }
            }
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0 || xcb_connection_has_error(connection) != 0) {
            return std::nullopt;
        }
        pollfd readable{xcb_get_file_descriptor(connection), POLLIN, 0};
        if (poll(&readable, 1, static_cast<int>(left.count())) < 0) {
            return std::nullopt;
        }
    }
}

std::optional<std::string> takeText(xcb_connection_t* connection, xcb_window_t requestor,
                                    xcb_atom_t property, xcb_atom_t target) {
    const auto reply = replyTo(connection,
                               xcb_get_property(connection, 1, requestor, property, XCB_ATOM_ANY, 0,
                                                maximumSelectionWords),
                               xcb_get_property_reply);
    // INCR (a transfer in pieces) is only used for selections far larger than a phrase.
    if (!reply || reply->type != target || reply->format != 8) {
        return std::nullopt;
    }
    const std::string_view bytes(
        static_cast<const char*>(xcb_get_property_value(reply.get())),
        static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
    if (target == XCB_ATOM_STRING) {
        return latin1ToUtf8(bytes);
    }
    return std::string(bytes);
}

} // namespace

bool sameClient(xcb_connection_t* connection, xcb_window_t a, xcb_window_t b) {
    const auto mask = xcb_get_setup(connection)->resource_id_mask;
    return (a & ~mask) == (b & ~mask);
}

std::optional<std::string> primarySelectionOfClient(const XcbConnection& x11, xcb_window_t window,
                                                    std::chrono::milliseconds wait) {
    xcb_connection_t* connection = x11.get();
    if (connection == nullptr) {
        return std::nullopt;
    }
    const auto owner = replyTo(connection, xcb_get_selection_owner(connection, XCB_ATOM_PRIMARY),
                               xcb_get_selection_owner_reply);
    if (!owner || owner->owner == XCB_NONE || !sameClient(connection, owner->owner, window)) {
        return std::nullopt;
    }
    const auto deadline = Clock::now() + wait;
    const Requestor requestor(connection, x11.root());
    const xcb_atom_t property = x11.atom("VELQUIN_PRIMARY");
    for (const xcb_atom_t target : {x11.atom("UTF8_STRING"), xcb_atom_t{XCB_ATOM_STRING}}) {
        xcb_convert_selection(connection, requestor.get(), XCB_ATOM_PRIMARY, target, property,
                              XCB_CURRENT_TIME);
        const auto notification = awaitNotification(connection, requestor.get(), deadline);
        if (!notification) {
            return std::nullopt;
        }
        if (notification->property != XCB_NONE) {
            return takeText(connection, requestor.get(), notification->property, target);
        }
    }
    return std::nullopt;
}

} // namespace velquin
