#include "backends/linux/system/X11DisplayCheck.h"

#include <xcb/xcb.h>

namespace velquin {

std::optional<std::string> x11DisplayProblem(const char* displayName) {
    if (displayName == nullptr || *displayName == '\0') {
        return "DISPLAY is not set";
    }
    xcb_connection_t* connection = xcb_connect(displayName, nullptr);
    const bool opened = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (!opened) {
        return "cannot open display " + std::string(displayName);
    }
    return std::nullopt;
}

std::string x11DisplayProblemMessage(const std::string& problem) {
    return "Velquin needs an X11 session or XWayland: " + problem;
}

} // namespace velquin
