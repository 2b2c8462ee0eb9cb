#pragma once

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
};

} // namespace velquin
