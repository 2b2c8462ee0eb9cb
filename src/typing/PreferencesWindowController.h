#pragma once

#include "platform/ports/ShortcutBinder.h"
#include "platform/ports/UserNotifications.h"
#include "platform/ports/WindowLayouts.h"
#include "platform/services/NotificationCenter.h"
#include "platform/services/PreferencesStore.h"

#include <optional>
#include <string>

namespace velquin {

// The keyboard-preferences window, in which the user sees and records the typing-mode shortcut.
// Loading the window registers the default shortcut, Option-Space, and binds the shortcut to
// "OpenTypingModeNotification", so the shortcut works without the window ever being shown. The
// recorder shows the shortcut in use, and the user is told by a desktop notification when
// the first binding finds the stored shortcut unusable. Main thread only.
class PreferencesWindowController {
public:
    struct Services {
        WindowLayouts& layouts;
        PreferencesStore& preferences;
        ShortcutBinder& sharedBinder;
        NotificationCenter& notificationCenter;
        UserNotifications& userNotifications;
    };

    // `windowNibName` names the window's layout, which has the shortcut recorder
    // "typingModeShortcutView".
    PreferencesWindowController(Services services, std::string windowNibName);

    // Loads the window on first access; null while its layout cannot be loaded.
    LayoutWindow* window();
    void showWindow();

    void windowDidLoad();
    void setupShortcuts();

    ShortcutRecorder* typingModeShortcutView = nullptr;

private:
    Services services_;
    std::string windowNibName_;
    std::optional<LoadedWindow> loaded_;
};

} // namespace velquin
