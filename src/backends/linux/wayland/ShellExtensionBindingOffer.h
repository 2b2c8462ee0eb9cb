#pragma once

#include "backends/linux/wayland/GnomeShellExtensionOffer.h"
#include "platform/ports/DesktopBindings.h"
#include "platform/ports/Log.h"
#include "platform/ports/UserNotifications.h"

#include <QDBusConnection>

namespace velquin {

// On GNOME Shell, where only Velquin's shell extension can tell where the pointer and the
// windows are: until it runs, the menu's offer is to install it (nothing is installed before the
// user accepts), and then `keys`', the desktop's keys for Velquin's commands. Main thread.
class ShellExtensionBindingOffer final : public DesktopBindings {
public:
    ShellExtensionBindingOffer(DesktopBindings& keys, QDBusConnection bus,
                               ShellExtensionPlaces places, Log& log,
                               UserNotifications& notifications);

    std::optional<DesktopBindingOffer> offer() override;
    std::u16string addBindings() override;

private:
    bool extensionToOffer() const;

    DesktopBindings& keys_;
    QDBusConnection bus_;
    ShellExtensionPlaces places_;
    Log& log_;
    UserNotifications& notifications_;
    // Installed in this run: the shell loads it only at the next login, and tells nothing before.
    bool installed_ = false;
};

} // namespace velquin
