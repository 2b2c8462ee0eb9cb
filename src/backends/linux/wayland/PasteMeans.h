#pragma once

#include <string>
#include <vector>

namespace velquin {

// How the clipboard is read and set in a session.
enum class PasteboardMeans {
    // The X11 CLIPBOARD through Qt: X11 sessions, and GNOME, whose mutter bridges it with the
    // Wayland clipboard both ways.
    x11Clipboard,
    // The compositor's data control (sway, KWin): the Wayland clipboard without the focus.
    dataControl,
};

// How the paste keystroke is typed in a session.
enum class KeyPosterMeans {
    // XTest: X11 sessions; in a Wayland session it reaches X clients only.
    xtest,
    // The compositor's virtual keyboard (sway).
    virtualKeyboard,
    // The RemoteDesktop portal's keyboard (KDE without asking, GNOME asking once).
    remoteDesktopPortal,
};

struct PasteMeans {
    PasteboardMeans pasteboard = PasteboardMeans::x11Clipboard;
    KeyPosterMeans keys = KeyPosterMeans::xtest;
    friend bool operator==(const PasteMeans&, const PasteMeans&) = default;
};

// The means a session offers, from the globals its Wayland compositor advertises (none outside
// a Wayland session) and whether the RemoteDesktop portal offers a keyboard.
PasteMeans choosePasteMeans(const std::vector<std::string>& waylandInterfaces, bool portalKeyboard);

} // namespace velquin
