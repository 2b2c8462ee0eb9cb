#include "backends/linux/x11/X11ClientWindows.h"

#include "backends/linux/x11/X11WindowTree.h"
#include "backends/linux/x11/X11Windows.h"
#include "backends/linux/x11/XcbReply.h"

namespace velquin {
namespace {

bool isShown(xcb_connection_t* connection, xcb_window_t window) {
    const auto reply = replyTo(connection, xcb_get_window_attributes(connection, window),
                               xcb_get_window_attributes_reply);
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
