#pragma once

#include "backends/linux/wayland/CompositorWindows.h"

#include <QDBusConnection>
#include <memory>

namespace velquin {

// The compositors whose windows Velquin can read.
enum class CompositorKind { none, kwin, gnomeShell, sway };

// What shows which compositor runs this session.
struct CompositorPresence {
    // The path $SWAYSOCK names, when set.
    bool swaySocket = false;
    // Owners of org.kde.KWin and org.gnome.Shell on the session bus.
    bool kwinOnBus = false;
    bool gnomeShellOnBus = false;
};

// sway before the bus names: a sway session's bus may still hold a desktop's services.
CompositorKind chooseCompositor(const CompositorPresence& presence);

// What this session shows: $SWAYSOCK and the session bus's names.
CompositorPresence compositorPresence(const QDBusConnection& bus);

// The window source of this Wayland session's compositor, or none where Velquin cannot read its
// windows: another compositor, or GNOME Shell without Velquin's extension running (see
// offerShellExtension). Main thread, once the Qt application exists; `bus` is the session bus.
std::unique_ptr<CompositorWindows> compositorWindowsForSession(const QDBusConnection& bus);

} // namespace velquin
