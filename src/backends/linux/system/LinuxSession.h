#pragma once

#include <optional>
#include <string>

namespace velquin {

// What kind of desktop session Velquin runs in, found once at start.
enum class SessionKind {
    // X11 alone: keys, windows and the pointer come from the X server.
    x11,
    // A Wayland compositor with XWayland: X clients' windows are seen through X11 as before,
    // native windows through the accessibility bus; Qt runs on XWayland.
    waylandWithXWayland,
    // A Wayland compositor alone: everything comes through the accessibility bus and the
    // compositor; Qt runs on Wayland.
    waylandOnly,
};

// The Wayland compositor, where the session is a Wayland one: each offers other means.
enum class Compositor { none, kwin, gnomeShell, sway, other };

struct LinuxSession {
    SessionKind kind = SessionKind::x11;
    Compositor compositor = Compositor::none;
    // The Qt platform plugin to run on ("xcb", "wayland").
    std::string qtPlatform;

    bool isWayland() const { return kind != SessionKind::x11; }
    bool hasX11() const { return kind != SessionKind::waylandOnly; }
};

// What the environment tells of the session, and what could be reached of it.
struct SessionEnvironment {
    std::string display;         // DISPLAY
    std::string waylandDisplay;  // WAYLAND_DISPLAY
    std::string sessionType;     // XDG_SESSION_TYPE
    std::string currentDesktops; // XDG_CURRENT_DESKTOP, colon-separated
    std::string swaySocket;      // SWAYSOCK
    bool x11Reachable = false;
    bool waylandReachable = false;
    bool qtWaylandInstalled = false;
};

// The session Velquin can serve, or why none: a sentence for the user.
struct SessionChoice {
    std::optional<LinuxSession> session;
    std::string problem;
};

// A Wayland session (WAYLAND_DISPLAY, or XDG_SESSION_TYPE=wayland) whose X display answers is
// served with XWayland; one whose X display does not, on Wayland alone, where Qt's Wayland
// plugin is installed.
SessionChoice chooseLinuxSession(const SessionEnvironment& environment);

// The name of the Wayland display a client connects to: WAYLAND_DISPLAY, else "wayland-0" in a
// session that says it is a Wayland one; empty otherwise.
std::string waylandDisplayName(const SessionEnvironment& environment);

// For the log: "X11", "Wayland (KWin) with XWayland", "Wayland (sway)".
std::string sessionDescription(const LinuxSession& session);

} // namespace velquin
