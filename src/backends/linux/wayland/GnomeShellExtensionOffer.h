#pragma once

#include "platform/ports/Log.h"
#include "platform/ports/UserNotifications.h"

#include <QDBusConnection>
#include <optional>
#include <string>
#include <string_view>

namespace velquin {

// Velquin's extension, as cmake/GnomeShellExtension.cmake names it.
inline constexpr std::string_view shellExtensionUuid = "velquin-windows@velquin.org";

// The shipped format a GNOME Shell of this version ("43.9") loads: "43" for 43 and 44, "45" from
// 45 on. None for an older shell or a version that is no number.
std::optional<std::string> shellExtensionFormat(std::string_view shellVersion);

// What the shell says of the extension (org.gnome.Shell.Extensions): its state number, or none
// when it does not know it.
enum class ShellExtensionStep {
    // It runs: nothing to do.
    none,
    // Unknown to the shell, or a copy it cannot load: Velquin puts its own copy into the user's
    // extensions folder and enables it; the shell reads new extensions only when it starts, which
    // on Wayland is at the next login.
    install,
    // Installed and turned off, by the user: left off, and the user told how to turn it on.
    tellItIsOff,
};
ShellExtensionStep shellExtensionStep(std::optional<int> state);
// The step for the extension as the GNOME Shell on `bus` tells it now; bounded D-Bus call.
ShellExtensionStep shellExtensionStepNow(const QDBusConnection& bus);

enum class ShellExtensionOutcome { running, waitsForLogin, off, cannot };

struct ShellExtensionPlaces {
    // Holds <format>/<uuid>/ for each format: share/velquin/gnome-shell of the installation.
    std::string shipped;
    // The user's extensions: $XDG_DATA_HOME/gnome-shell/extensions.
    std::string userExtensions;
};

// The places of this installation and user: share/velquin/gnome-shell beside the program's bin/
// folder, and the extensions folder under $XDG_DATA_HOME (else ~/.local/share).
ShellExtensionPlaces shellExtensionPlaces();

// Sees that Velquin's extension runs in the GNOME Shell on `bus`, as shellExtensionStep says: a
// log line says what was done, and a notification tells the user what to do where something is
// left for them (log out and in, or turn the extension on). Main thread; blocks for the D-Bus
// calls, each bounded.
ShellExtensionOutcome offerShellExtension(const QDBusConnection& bus,
                                          const ShellExtensionPlaces& places, Log& log,
                                          UserNotifications& notifications);

} // namespace velquin
