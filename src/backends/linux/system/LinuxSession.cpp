#include "backends/linux/system/LinuxSession.h"

#include <sstream>

namespace velquin {
namespace {

bool desktopsInclude(const std::string& desktops, const std::string& name) {
    std::istringstream list(desktops);
    std::string entry;
    while (std::getline(list, entry, ':')) {
        if (entry == name) {
            return true;
        }
    }
    return false;
}

Compositor compositorOf(const SessionEnvironment& environment) {
    if (desktopsInclude(environment.currentDesktops, "KDE")) {
        return Compositor::kwin;
    }
    if (desktopsInclude(environment.currentDesktops, "GNOME")) {
        return Compositor::gnomeShell;
    }
    // sway's own session sets no desktop name; its IPC socket tells it.
    if (desktopsInclude(environment.currentDesktops, "sway") || !environment.swaySocket.empty()) {
        return Compositor::sway;
    }
    return Compositor::other;
}

const char* compositorName(Compositor compositor) {
    switch (compositor) {
    case Compositor::kwin:
        return "KWin";
    case Compositor::gnomeShell:
        return "GNOME Shell";
    case Compositor::sway:
        return "sway";
    case Compositor::other:
    case Compositor::none:
        break;
    }
    return "another compositor";
}

} // namespace

std::string waylandDisplayName(const SessionEnvironment& environment) {
    if (!environment.waylandDisplay.empty()) {
        return environment.waylandDisplay;
    }
    return environment.sessionType == "wayland" ? "wayland-0" : std::string();
}

SessionChoice chooseLinuxSession(const SessionEnvironment& environment) {
    const bool wayland = !waylandDisplayName(environment).empty();
    if (!wayland) {
        if (environment.display.empty()) {
            return {std::nullopt, "neither DISPLAY nor WAYLAND_DISPLAY is set"};
        }
        if (!environment.x11Reachable) {
            return {std::nullopt, "cannot open display " + environment.display};
        }
        return {LinuxSession{SessionKind::x11, Compositor::none, "xcb"}, {}};
    }
    const auto compositor = compositorOf(environment);
    // Qt on XWayland keeps the popover where it is put, and X clients' keys reach X11.
    if (!environment.display.empty() && environment.x11Reachable) {
        return {LinuxSession{SessionKind::waylandWithXWayland, compositor, "xcb"}, {}};
    }
    if (!environment.waylandReachable) {
        std::string problem =
            "cannot connect to the Wayland display " + waylandDisplayName(environment);
        if (!environment.display.empty()) {
            problem += " nor open display " + environment.display;
        }
        return {std::nullopt, problem};
    }
    if (!environment.qtWaylandInstalled) {
        return {std::nullopt, "this Wayland session has no XWayland, and Qt's Wayland platform "
                              "plugin is not installed (Debian package qt6-wayland)"};
    }
    return {LinuxSession{SessionKind::waylandOnly, compositor, "wayland"}, {}};
}

std::string sessionDescription(const LinuxSession& session) {
    switch (session.kind) {
    case SessionKind::x11:
        return "X11";
    case SessionKind::waylandWithXWayland:
        return std::string("Wayland (") + compositorName(session.compositor) + ") with XWayland";
    case SessionKind::waylandOnly:
        break;
    }
    return std::string("Wayland (") + compositorName(session.compositor) + ") without XWayland";
}

} // namespace velquin
