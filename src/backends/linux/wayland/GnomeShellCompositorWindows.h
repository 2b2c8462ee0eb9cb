#pragma once

#include "backends/linux/wayland/CompositorWindows.h"

#include <QDBusConnection>

namespace velquin {

// Where Velquin's GNOME Shell extension answers, on the shell's own connection.
inline constexpr std::string_view shellWindowsPath = "/org/velquin/Velquin/ShellWindows";
inline constexpr std::string_view shellWindowsInterface = "org.velquin.Velquin.ShellWindows";

// The scene from Velquin's GNOME Shell extension: one blocking D-Bus call to org.gnome.Shell per
// request (no event loop runs meanwhile). Unavailable while the extension is not running.
class GnomeShellCompositorWindows final : public CompositorWindows {
public:
    GnomeShellCompositorWindows(QDBusConnection bus, std::chrono::milliseconds answerBound);

    std::string_view name() const override;
    bool tellsPointer() const override;
    CompositorAnswer scene() override;
    std::chrono::milliseconds answerBound() const override;

private:
    QDBusConnection bus_;
    std::chrono::milliseconds answerBound_;
};

} // namespace velquin
