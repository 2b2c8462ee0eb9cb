#pragma once

#include "platform/KeyboardShortcut.h"
#include "platform/Log.h"
#include "platform/PreferencesStore.h"
#include "platform/ShortcutBinder.h"

#include <functional>
#include <string>
#include <vector>

namespace velquin {

// Bindings that a test triggers by pressing shortcuts. Each press reads the bound keys anew,
// so a shortcut stored later takes effect at once.
class SimShortcutBinder final : public ShortcutBinder {
public:
    SimShortcutBinder(PreferencesStore& preferences, Log& log)
        : preferences_(preferences)
        , log_(log) {}

    void bindShortcutWithDefaultsKey(const std::string& key, std::function<void()> action) override;

    // The user presses `shortcut` anywhere in the system: the actions bound to it run, on the
    // calling (main) thread.
    void press(const KeyboardShortcut& shortcut);
    std::size_t bindingCount() const { return bindings_.size(); }

private:
    struct Binding {
        std::string key;
        std::function<void()> action;
    };

    PreferencesStore& preferences_;
    Log& log_;
    std::vector<Binding> bindings_;
};

} // namespace velquin
