#pragma once

#include "platform/ports/KeyboardShortcut.h"

#include <functional>
#include <optional>
#include <string>

namespace velquin {

// How the shortcut stored under a preference key is bound now.
struct ShortcutBinding {
    // The stored shortcut (the user's, else the registered default) as the users of this system
    // name it ("Alt+Space"); empty when there is none or it has no name here.
    std::string storedName;
    // The shortcut that runs the action, which may stand in for a stored one another program
    // holds; none when nothing could be bound.
    std::optional<KeyboardShortcut> bound;
    std::string boundName;
    // Why the stored shortcut does not run the action, in words for the user; none when it does.
    std::optional<std::string> problem;
};

// Turns presses of keyboard shortcuts anywhere in the system into actions. One per process.
// Main thread only.
class ShortcutBinder {
public:
    virtual ~ShortcutBinder() = default;
    // Runs `action` on the main thread at every press of the shortcut stored under `key` in the
    // preferences (form of `ShortcutArchive`); a shortcut stored there later takes the place of
    // the earlier one. The binder keeps `action` for its own life.
    virtual void bindShortcutWithDefaultsKey(const std::string& key,
                                             std::function<void()> action) = 0;
    // The binding of the action bound under `key`; nothing bound when no action is.
    virtual ShortcutBinding bindingForKey(const std::string& key) const = 0;
    // Runs `observer` after every binding and rebinding, once their outcome is known. The
    // binder keeps it for its own life.
    virtual void addBindingObserver(std::function<void()> observer) = 0;
};

} // namespace velquin
