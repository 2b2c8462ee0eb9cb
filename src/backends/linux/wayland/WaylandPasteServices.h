#pragma once

#include "backends/linux/wayland/CompositorWindows.h"
#include "backends/linux/wayland/DataControlPasteboard.h"
#include "backends/linux/wayland/FocusedProcess.h"
#include "platform/ports/KeyEventPoster.h"
#include "platform/ports/Log.h"

#include <QDBusConnection>
#include <filesystem>
#include <memory>

namespace velquin {

// What a Wayland session offers a paste beyond X11: the clipboard without the focus and the
// paste keystroke into native windows. Each is empty where the session offers no such means, and
// the X11 one (Qt's CLIPBOARD, XTest) serves instead.
struct WaylandPasteServices {
    std::unique_ptr<DataControlPasteboard> pasteboard;
    std::unique_ptr<KeyEventPoster> keyEventPoster;
};

// Call once at start in a Wayland session (WAYLAND_DISPLAY set), after Qt has started. Chooses
// from what the compositor advertises and what the RemoteDesktop portal offers, and logs the
// choice. `restoreTokenFile`: where the portal's restore token is kept between runs (empty: not
// kept). `focused`: the process with the keyboard focus, checked before each key.
WaylandPasteServices openWaylandPasteServices(Log& log, QDBusConnection sessionBus,
                                              const std::filesystem::path& restoreTokenFile,
                                              FocusedProcess focused);

// The process of the window the compositor names active; none when it does not answer.
FocusedProcess focusedProcessFrom(CompositorWindows& windows);

// $XDG_STATE_HOME/velquin/remote-desktop-token (~/.local/state when unset); empty when no home
// is known.
std::filesystem::path remoteDesktopTokenPath();

} // namespace velquin
