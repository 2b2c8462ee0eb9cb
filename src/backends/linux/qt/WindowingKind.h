#pragma once

#include <string_view>

namespace velquin {

// How this process's windows reach the screen, which decides how a window that must not take
// the keyboard is placed. Chosen once per session.
enum class WindowingKind {
    // An X server with a window manager of its own: managed windows, stacked above the others
    // and refusing the focus, land where they are put.
    x11,
    // X windows that a Wayland compositor shows through XWayland. A managed window may be placed
    // where the compositor likes and given the focus (sway centres and focuses it); an
    // override-redirect one lands at its coordinates on every compositor, leaves the focus where
    // it is and shows above a fullscreen window. The compositor blends a window's alpha, while
    // it fills what a shape mask cuts away with black.
    xwayland,
    // Qt on Wayland itself: the compositor places every window, and none can be put at global
    // coordinates.
    wayland,
};

// The kind for a session that says whether it is a Wayland one, with Qt on `qtPlatformName`
// (QGuiApplication::platformName: "xcb", "wayland", "wayland-egl").
WindowingKind windowingKindOf(bool waylandSession, std::string_view qtPlatformName);

} // namespace velquin
