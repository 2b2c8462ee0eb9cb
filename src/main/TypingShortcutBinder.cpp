#include "TypingShortcutBinder.h"

#include "backends/linux/system/DesktopCommandShortcutBinder.h"
#include "backends/linux/system/PortalShortcutBinder.h"
#include "backends/linux/x11/X11ShortcutBinder.h"

namespace velquin {

TypingShortcutBinder makeTypingShortcutBinder(const LinuxSession& session, Log& log,
                                              PreferencesStore& preferences,
                                              QDBusConnection sessionBus) {
    if (!session.isWayland()) {
        auto x11 = std::make_unique<X11ShortcutBinder>(log, preferences, "");
        auto* binder = x11.get();
        return {std::move(x11), [binder] { binder->rebind(); },
                [binder] { return binder->bindingProblem(); }};
    }
    // KDE's portal lets a client ask for a shortcut; GNOME 43 and sway have none.
    if (session.compositor == Compositor::kwin) {
        auto portal = std::make_unique<PortalShortcutBinder>(log, preferences, sessionBus);
        auto* binder = portal.get();
        return {std::move(portal), [binder] { binder->rebind(); },
                [binder] { return binder->bindingProblem(); }};
    }
    auto command =
        std::make_unique<DesktopCommandShortcutBinder>(log, preferences, "velquin --typing-panel");
    auto* binder = command.get();
    return {std::move(command), [binder] { binder->rebind(); },
            [binder] { return binder->bindingProblem(); }};
}

} // namespace velquin
