#pragma once

#include "backends/linux/system/LinuxSession.h"
#include "platform/ports/Log.h"
#include "platform/ports/ShortcutBinder.h"
#include "platform/services/PreferencesStore.h"

#include <QDBusConnection>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace velquin {

// The shortcut binder the session's desktop lets work, with what start-up needs of it beyond
// the port: reading the preferences again once a shortcut is recorded (the store tells no one),
// and why a bound shortcut does not work, for the keyboard-preferences window.
struct TypingShortcutBinder {
    std::unique_ptr<ShortcutBinder> binder;
    std::function<void()> rebind;
    std::function<std::optional<std::string>()> problem;
};

// X11: passive grabs on the X display. A Wayland session: never a grab on XWayland, which the
// compositor may keep for itself while the grab "succeeds"; the shortcut is the desktop's:
// KDE's GlobalShortcuts portal, else a command the desktop binds.
TypingShortcutBinder makeTypingShortcutBinder(const LinuxSession& session, Log& log,
                                              PreferencesStore& preferences,
                                              QDBusConnection sessionBus);

} // namespace velquin
