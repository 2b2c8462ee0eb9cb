#include "backends/linux/x11/X11Windows.h"

#include "backends/linux/x11/XcbReply.h"

#include <cstring>

namespace velquin {
namespace {

// A window nested deeper than this is treated as having no owner.
constexpr int maximumAncestry = 32;

} // namespace

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
    const auto reply =
        replyTo(connection,
                xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
                xcb_intern_atom_reply);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::optional<std::uint32_t> singleWordProperty(xcb_connection_t* connection, xcb_window_t window,
                                                xcb_atom_t property, xcb_atom_t type) {
    const auto reply =
        replyTo(connection, xcb_get_property(connection, 0, window, property, type, 0, 1),
                xcb_get_property_reply);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    std::memcpy(&value, xcb_get_property_value(reply.get()), sizeof value);
    return value;
}

std::optional<std::uint32_t> windowPid(xcb_connection_t* connection, xcb_window_t window,
                                       xcb_atom_t netWmPid) {
    return singleWordProperty(connection, window, netWmPid, XCB_ATOM_CARDINAL);
}

bool inputFocusBelongsTo(xcb_connection_t* connection, xcb_atom_t netWmPid, std::uint32_t pid) {
    const auto focus =
        replyTo(connection, xcb_get_input_focus(connection), xcb_get_input_focus_reply);
    if (!focus || focus->focus == XCB_NONE || focus->focus == XCB_INPUT_FOCUS_POINTER_ROOT) {
        return false;
    }
    xcb_window_t window = focus->focus;
    for (int depth = 0; depth < maximumAncestry; ++depth) {
        if (const auto owner = windowPid(connection, window, netWmPid)) {
            return *owner == pid;
        }
        const auto tree =
            replyTo(connection, xcb_query_tree(connection, window), xcb_query_tree_reply);
        if (!tree || tree->parent == XCB_NONE || tree->parent == tree->root) {
            return false;
        }
        window = tree->parent;
    }
    return false;
}

} // namespace velquin
