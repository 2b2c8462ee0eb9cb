#pragma once

#include "platform/ports/KeyboardShortcut.h"
#include "platform/ports/Log.h"
#include "platform/ports/ShortcutBinder.h"
#include "platform/services/PreferencesStore.h"

#include <functional>
#include <string>
#include <vector>

namespace velquin {

// Bindings that a test triggers by pressing shortcuts. Each press reads the bound keys anew,
// so a shortcut stored later takes effect at once. A test may say that other programs hold
// shortcuts: then, like the Linux binder, a registered default that is taken gives way to the
// same key with Control added, and a shortcut the user recorded stays unbound.
class SimShortcutBinder final : public ShortcutBinder {
public:
    SimShortcutBinder(PreferencesStore& preferences, Log& log)
        : preferences_(preferences)
        , log_(log) {}

    void bindShortcutWithDefaultsKey(const std::string& key, std::function<void()> action) override;
    ShortcutBinding bindingForKey(const std::string& key) const override;
    void addBindingObserver(std::function<void()> observer) override {
        observers_.push_back(std::move(observer));
    }

    // Another program holds `shortcut` from now on, which the next binding or rebinding reports.
    void takeByAnotherProgram(const KeyboardShortcut& shortcut) { taken_.push_back(shortcut); }
    // What the Linux binder does when a shortcut is recorded: the observers hear of it.
    void rebind() const;

    // The user presses `shortcut` anywhere in the system: the actions bound to it run, on the
    // calling (main) thread.
    void press(const KeyboardShortcut& shortcut);
    std::size_t bindingCount() const { return bindings_.size(); }

private:
    struct Binding {
        std::string key;
        std::function<void()> action;
    };

    bool isTaken(const KeyboardShortcut& shortcut) const;
    bool isRegisteredDefault(const std::string& key, const KeyboardShortcut& shortcut) const;

    PreferencesStore& preferences_;
    Log& log_;
    std::vector<Binding> bindings_;
    std::vector<std::function<void()>> observers_;
    std::vector<KeyboardShortcut> taken_;
};

// A shortcut as the simulated system names it, in the Linux manner: "Ctrl+Alt+Space"; keys other
// than Space by their code ("Key17").
std::string simShortcutName(const KeyboardShortcut& shortcut);

} // namespace velquin
