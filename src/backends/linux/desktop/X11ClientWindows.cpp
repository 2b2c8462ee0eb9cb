#include "backends/linux/desktop/X11ClientWindows.h"

#include "backends/linux/XcbReply.h"

#include <cstring>
#include <vector>

namespace velquin {
namespace {

xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name) {
    const XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::optional<int> pidOf(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t netWmPid) {
    const XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, netWmPid, XCB_ATOM_CARDINAL, 0, 1),
        nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4) {
        return std::nullopt;
    }
    std::uint32_t pid = 0;
    std::memcpy(&pid, xcb_get_property_value(reply.get()), sizeof pid);
    return static_cast<int>(pid);
}

// Bottom to top.
std::vector<xcb_window_t> childrenOf(xcb_connection_t* connection, xcb_window_t window) {
    const XcbReply<xcb_query_tree_reply_t> reply(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
    if (!reply) {
        return {};
    }
    const auto* children = xcb_query_tree_children(reply.get());
    return {children, children + xcb_query_tree_children_length(reply.get())};
}

bool isShown(xcb_connection_t* connection, xcb_window_t window) {
    const XcbReply<xcb_get_window_attributes_reply_t> reply(xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, window), nullptr));
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

} // namespace

std::optional<xcb_window_t> frontWindowOfProcess(xcb_connection_t* connection, xcb_window_t root,
                                                 int pid) {
    const auto netWmPid = atomNamed(connection, "_NET_WM_PID");
    const auto topLevels = childrenOf(connection, root);
    for (auto topLevel = topLevels.rbegin(); topLevel != topLevels.rend(); ++topLevel) {
        if (!isShown(connection, *topLevel)) {
            continue;
        }
        if (pidOf(connection, *topLevel, netWmPid) == pid) {
            return *topLevel;
        }
        // A window manager's frame holds the client one level down.
        for (const auto client : childrenOf(connection, *topLevel)) {
            if (pidOf(connection, client, netWmPid) == pid) {
                return client;
            }
        }
    }
    return std::nullopt;
}

bool processHasKeyboardFocus(xcb_connection_t* connection, xcb_window_t root, int pid) {
    const XcbReply<xcb_get_input_focus_reply_t> focus(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    if (!focus || focus->focus == XCB_NONE || focus->focus == XCB_INPUT_FOCUS_POINTER_ROOT) {
        return false;
    }
    const auto netWmPid = atomNamed(connection, "_NET_WM_PID");
    for (xcb_window_t window = focus->focus; window != XCB_NONE && window != root;) {
        if (pidOf(connection, window, netWmPid) == pid) {
            return true;
        }
        const XcbReply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
        window = tree ? tree->parent : XCB_NONE;
    }
    return false;
}

} // namespace velquin
