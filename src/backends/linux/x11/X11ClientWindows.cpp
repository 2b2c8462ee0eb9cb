#include "backends/linux/desktop/X11ClientWindows.h"

#include "backends/linux/X11Windows.h"
#include "backends/linux/XcbReply.h"

#include <vector>

namespace velquin {
namespace {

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
    const auto netWmPid = internAtom(connection, "_NET_WM_PID");
    const auto owner = static_cast<std::uint32_t>(pid);
    const auto topLevels = childrenOf(connection, root);
    for (auto topLevel = topLevels.rbegin(); topLevel != topLevels.rend(); ++topLevel) {
        if (!isShown(connection, *topLevel)) {
            continue;
        }
        if (windowPid(connection, *topLevel, netWmPid) == owner) {
            return *topLevel;
        }
        // A window manager's frame holds the client one level down.
        for (const auto client : childrenOf(connection, *topLevel)) {
            if (windowPid(connection, client, netWmPid) == owner) {
                return client;
            }
        }
    }
    return std::nullopt;
}

} // namespace velquin
