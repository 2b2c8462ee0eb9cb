#pragma once

#include "platform/ports/KeyboardShortcut.h"

#include <optional>
#include <string>

namespace velquin {

// The control in which the user sees and records a keyboard shortcut, owned by its window's view
// tree. Main thread only.
class ShortcutRecorder {
public:
    virtual ~ShortcutRecorder() = default;
    // From now on it shows the shortcut stored under `key` in the preferences, and stores there,
    // in the form of `ShortcutArchive`, the shortcut the user records.
    virtual void setAssociatedUserDefaultsKey(const std::string& key) = 0;
    // Shows `shortcut`, which does the stored one's work while that one cannot be bound, until
    // the user records or clears a shortcut; none: the stored one.
    virtual void showShortcutInUse(const std::optional<KeyboardShortcut>& shortcut) = 0;
};

} // namespace velquin
