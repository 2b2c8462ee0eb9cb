#pragma once

#include <functional>
#include <string>

namespace velquin {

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
};

} // namespace velquin
