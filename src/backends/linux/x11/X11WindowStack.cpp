#include "backends/linux/x11/X11WindowStack.h"

#include "backends/linux/x11/X11WindowProperties.h"
#include "backends/linux/x11/X11WindowTree.h"
#include "backends/linux/x11/XcbReply.h"

#include <optional>

namespace velquin {
namespace {

bool holds(const xcb_get_geometry_reply_t& geometry, Point point) {
    return point.x >= geometry.x && point.y >= geometry.y &&
           point.x < geometry.x + geometry.width + 2 * geometry.border_width &&
           point.y < geometry.y + geometry.height + 2 * geometry.border_width;
}

std::optional<Rect> areaOnRoot(xcb_connection_t* connection, xcb_window_t window) {
    const auto geometry =
        replyTo(connection, xcb_get_geometry(connection, window), xcb_get_geometry_reply);
    if (!geometry) {
        return std::nullopt;
    }
    const auto onRoot =
        replyTo(connection, xcb_translate_coordinates(connection, window, geometry->root, 0, 0),
                xcb_translate_coordinates_reply);
    if (!onRoot) {
        return std::nullopt;
    }
    return Rect{{static_cast<double>(onRoot->dst_x), static_cast<double>(onRoot->dst_y)},
                {static_cast<double>(geometry->width), static_cast<double>(geometry->height)}};
}

} // namespace

std::vector<WindowAtPoint> windowsAtPoint(const XcbConnection& x11, Point point) {
    xcb_connection_t* connection = x11.get();
    if (connection == nullptr) {
        return {};
    }
    const xcb_atom_t wmState = x11.atom("WM_STATE");
    const auto topLevel = childrenOf(connection, x11.root());
    std::vector<WindowAtPoint> found;
    for (auto window = topLevel.rbegin(); window != topLevel.rend(); ++window) {
        // Both asked before either answer is awaited: one round trip.
        const auto attributesAsked = xcb_get_window_attributes(connection, *window);
        const auto geometryAsked = xcb_get_geometry(connection, *window);
        const auto attributes =
            replyTo(connection, attributesAsked, xcb_get_window_attributes_reply);
        const auto geometry = replyTo(connection, geometryAsked, xcb_get_geometry_reply);
        if (!attributes || !geometry || attributes->map_state != XCB_MAP_STATE_VIEWABLE ||
            attributes->_class != XCB_WINDOW_CLASS_INPUT_OUTPUT || !holds(*geometry, point)) {
            continue;
        }
        // Without a window manager nothing sets WM_STATE: the top-level window is the client.
        const xcb_window_t client = clientInFrame(connection, *window, wmState).value_or(*window);
        const Rect frame{
            {static_cast<double>(geometry->x), static_cast<double>(geometry->y)},
            {static_cast<double>(geometry->width), static_cast<double>(geometry->height)}};
        const WindowPlacement placement{frame, areaOnRoot(connection, client).value_or(frame),
                                        gtkFrameExtents(x11, client),
                                        attributes->override_redirect != 0};
        found.push_back({placement, client, windowPid(x11, client).value_or(0)});
    }
    return found;
}

} // namespace velquin
