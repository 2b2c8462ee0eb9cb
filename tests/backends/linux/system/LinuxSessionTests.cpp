#include "backends/linux/system/LinuxSession.h"

#include <gtest/gtest.h>

namespace velquin {
namespace {

struct Case {
    const char* what;
    SessionEnvironment environment;
    std::optional<SessionKind> kind;
    Compositor compositor;
    const char* qtPlatform;
    // A part of the problem when no session is served.
    const char* problem;
};

SessionEnvironment x11(const char* desktops = "") {
    return {":0", "", "x11", desktops, "", true, false, false};
}

SessionEnvironment wayland(const char* desktops, bool xwayland, bool qtWayland = true) {
    return {xwayland ? ":1" : "", "wayland-0", "wayland", desktops, "", xwayland, true, qtWayland};
}

TEST(LinuxSessionTest, TheSessionIsChosenFromTheEnvironmentAndWhatAnswers) {
    auto sway = wayland("", false);
    sway.swaySocket = "/run/user/1000/sway-ipc.sock";
    auto typeOnly = wayland("GNOME", true);
    typeOnly.waylandDisplay.clear();
    auto xwaylandGone = wayland("KDE", true);
    xwaylandGone.x11Reachable = false;
    auto nothingAnswers = wayland("KDE", true);
    nothingAnswers.x11Reachable = false;
    nothingAnswers.waylandReachable = false;
    auto x11Gone = x11();
    x11Gone.x11Reachable = false;

    const Case cases[] = {
        {"X11", x11("XFCE"), SessionKind::x11, Compositor::none, "xcb", ""},
        {"an X11 session that names KDE", x11("KDE"), SessionKind::x11, Compositor::none, "xcb",
         ""},
        {"Plasma with XWayland", wayland("KDE", true), SessionKind::waylandWithXWayland,
         Compositor::kwin, "xcb", ""},
        {"Ubuntu's GNOME", wayland("ubuntu:GNOME", true), SessionKind::waylandWithXWayland,
         Compositor::gnomeShell, "xcb", ""},
        {"XDG_SESSION_TYPE alone", typeOnly, SessionKind::waylandWithXWayland,
         Compositor::gnomeShell, "xcb", ""},
        {"sway without XWayland", sway, SessionKind::waylandOnly, Compositor::sway, "wayland", ""},
        {"another compositor", wayland("Hyprland", false), SessionKind::waylandOnly,
         Compositor::other, "wayland", ""},
        {"XWayland that does not answer", xwaylandGone, SessionKind::waylandOnly, Compositor::kwin,
         "wayland", ""},
        {"no Qt Wayland plugin", wayland("GNOME", false, false), std::nullopt, Compositor::none, "",
         "qt6-wayland"},
        {"no display answers", nothingAnswers, std::nullopt, Compositor::none, "",
         "cannot connect to the Wayland display wayland-0 nor open display :1"},
        {"an X display that does not answer", x11Gone, std::nullopt, Compositor::none, "",
         "cannot open display :0"},
        {"no display at all",
         {},
         std::nullopt,
         Compositor::none,
         "",
         "neither DISPLAY nor WAYLAND_DISPLAY is set"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto choice = chooseLinuxSession(c.environment);
        if (!c.kind) {
            EXPECT_FALSE(choice.session);
            EXPECT_NE(choice.problem.find(c.problem), std::string::npos) << choice.problem;
            continue;
        }
        ASSERT_TRUE(choice.session) << choice.problem;
        EXPECT_EQ(choice.session->kind, *c.kind);
        EXPECT_EQ(choice.session->compositor, c.compositor);
        EXPECT_EQ(choice.session->qtPlatform, c.qtPlatform);
    }
}

} // namespace
} // namespace velquin
