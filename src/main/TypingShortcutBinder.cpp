#include "TypingShortcutBinder.h"

#include "backends/linux/system/DesktopCommandShortcutBinder.h"
#include "backends/linux/x11/X11ShortcutBinder.h"

namespace velquin {

TypingShortcutBinder makeTypingShortcutBinder(const LinuxSession& session, Log& log,
                                              PreferencesStore& preferences) {
    if (!session.isWayland()) {
        auto x11 = std::make_unique<X11ShortcutBinder>(log, preferences, "");
        auto* binder = x11.get();
        return {std::move(x11),
                [binder] { binder->rebind(); },
                [binder] { return binder->bindingProblem(); },
                {}};
    }
    auto command =
        std::make_unique<DesktopCommandShortcutBinder>(log, preferences, "velquin --typing-panel");
    auto* binder = command.get();
    return {std::move(command), [binder] { binder->rebind(); },
            [binder] { return binder->bindingProblem(); },
            [binder](const std::string& key) { binder->commandRun(key); }};
}

} // namespace velquin
