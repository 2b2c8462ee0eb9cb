#include "backends/linux/wayland/CompositorChoice.h"

#include "backends/linux/wayland/GnomeShellCompositorWindows.h"
#include "backends/linux/wayland/KWinCompositorWindows.h"
#include "backends/linux/wayland/SwayCompositorWindows.h"

#include <QDBusConnectionInterface>
#include <cstdlib>

namespace velquin {
namespace {

// Far above the few milliseconds a request takes, and still short of what a user notices.
constexpr std::chrono::milliseconds answerBound{100};

bool nameHasOwner(const QDBusConnection& bus, const QString& name) {
    const QDBusConnectionInterface* names = bus.interface();
    return names != nullptr && names->isServiceRegistered(name).value();
}

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

} // namespace

CompositorKind chooseCompositor(const CompositorPresence& presence) {
    if (presence.swaySocket) {
        return CompositorKind::sway;
    }
    if (presence.kwinOnBus) {
        return CompositorKind::kwin;
    }
    if (presence.gnomeShellOnBus) {
        return CompositorKind::gnomeShell;
    }
    return CompositorKind::none;
}

CompositorPresence compositorPresence(const QDBusConnection& bus) {
    return {!environment("SWAYSOCK").empty(), nameHasOwner(bus, QStringLiteral("org.kde.KWin")),
            nameHasOwner(bus, QStringLiteral("org.gnome.Shell"))};
}

std::unique_ptr<CompositorWindows> compositorWindowsForSession(const QDBusConnection& bus) {
    switch (chooseCompositor(compositorPresence(bus))) {
    case CompositorKind::kwin:
        return std::make_unique<KWinCompositorWindows>(bus, environment("XDG_RUNTIME_DIR"),
                                                       answerBound);
    case CompositorKind::sway:
        return std::make_unique<SwayCompositorWindows>(environment("SWAYSOCK"), answerBound);
    case CompositorKind::gnomeShell: {
        // Without Velquin's extension running GNOME Shell tells nothing; it starts only with the
        // shell, so it will not come during this session unless the user turns on a copy the
        // shell already knows.
        auto shell = std::make_unique<GnomeShellCompositorWindows>(bus, answerBound);
        const CompositorAnswer first = shell->scene();
        if (const auto* failure = std::get_if<CompositorFailure>(&first);
            failure && *failure == CompositorFailure::unavailable) {
            return nullptr;
        }
        return shell;
    }
    case CompositorKind::none:
        return nullptr;
    }
    return nullptr;
}

} // namespace velquin
