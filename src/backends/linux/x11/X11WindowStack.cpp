#include "X11WindowStack.h"

#include "X11Connection.h"
#include "X11WindowProperties.h"

#include <optional>

namespace velquin {
namespace {

// Window managers put clients at most a few frames deep.
constexpr int clientSearchDepth = 4;

std::vector<Window> childrenOf(Display* display, Window window) {
    Window root = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count) == 0) {
        return {};
    }
    std::vector<Window> result(children, children + count);
    XFree(children);
    return result;
}

// The client inside a window manager's frame: the first window below it with WM_STATE.
std::optional<Window> clientOf(Display* display, Window window, int depth) {
    if (hasWmState(display, window)) {
        return window;
    }
    if (depth == clientSearchDepth) {
        return std::nullopt;
    }
    for (const auto child : childrenOf(display, window)) {
        if (const auto client = clientOf(display, child, depth + 1)) {
            return client;
        }
    }
    return std::nullopt;
}

bool holds(const XWindowAttributes& attributes, Point point) {
    return point.x >= attributes.x && point.y >= attributes.y &&
           point.x < attributes.x + attributes.width + 2 * attributes.border_width &&
           point.y < attributes.y + attributes.height + 2 * attributes.border_width;
}

std::optional<Rect> areaOnRoot(Display* display, Window window) {
    Window root = None;
    int x = 0;
    int y = 0;
    unsigned int width = 0;
    unsigned int height = 0;
    unsigned int border = 0;
    unsigned int depth = 0;
    Window child = None;
    if (XGetGeometry(display, window, &root, &x, &y, &width, &height, &border, &depth) == 0 ||
        XTranslateCoordinates(display, window, root, 0, 0, &x, &y, &child) == 0) {
        return std::nullopt;
    }
    return Rect{{static_cast<double>(x), static_cast<double>(y)},
                {static_cast<double>(width), static_cast<double>(height)}};
}

} // namespace

std::vector<WindowAtPoint> windowsAtPoint(Display* display, Point point) {
    if (display == nullptr) {
        return {};
    }
    X11ErrorTrap trap(display);
    const auto topLevel = childrenOf(display, DefaultRootWindow(display));
    std::vector<WindowAtPoint> found;
    for (auto window = topLevel.rbegin(); window != topLevel.rend(); ++window) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, *window, &attributes) == 0 ||
            attributes.map_state != IsViewable || attributes.c_class != InputOutput ||
            !holds(attributes, point)) {
            continue;
        }
        // Without a window manager nothing sets WM_STATE: the top-level window is the client.
        const Window client = clientOf(display, *window, 0).value_or(*window);
        const Rect frame{
            {static_cast<double>(attributes.x), static_cast<double>(attributes.y)},
            {static_cast<double>(attributes.width), static_cast<double>(attributes.height)}};
        const WindowPlacement placement{frame, areaOnRoot(display, client).value_or(frame),
                                        gtkFrameExtents(display, client),
                                        attributes.override_redirect != False};
        found.push_back({placement, client, windowPid(display, client).value_or(0)});
    }
    return found;
}

} // namespace velquin
