#pragma once

#include "platform/ports/Log.h"
#include "platform/ports/ShortcutBinder.h"
#include "platform/services/PreferencesStore.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velquin {

// Where the compositor gives keyboard shortcuts only to commands it runs itself (GNOME's custom
// keybindings, sway's bindsym) and lets no client bind one: the shortcut is a command the user
// binds in the desktop's settings, which reaches this Velquin over D-Bus and opens the panel
// there. It grabs nothing (a grab on XWayland "succeeds" and never fires while the
// compositor keeps the keys), so every binding reports that nothing is bound and why.
// Main thread.
class DesktopCommandShortcutBinder final : public ShortcutBinder {
public:
    // `command`: what the desktop is to run ("velquin --typing-panel").
    DesktopCommandShortcutBinder(Log& log, PreferencesStore& preferences, std::string command);

    void bindShortcutWithDefaultsKey(const std::string& key, std::function<void()> action) override;
    ShortcutBinding bindingForKey(const std::string& key) const override;
    void addBindingObserver(std::function<void()> observer) override {
        observers_.push_back(std::move(observer));
    }

    // Reads the stored shortcuts again, for their names, and tells the observers.
    void rebind();

    // Why the stored shortcuts do not work by themselves, in words for the user.
    std::optional<std::string> bindingProblem() const;

private:
    struct Binding {
        std::string key;
        std::string storedName;
    };

    std::string problemFor(const std::string& storedName) const;
    void reportBinding() const;

    Log& log_;
    PreferencesStore& preferences_;
    std::string command_;
    std::vector<Binding> bindings_;
    std::vector<std::function<void()>> observers_;
};

} // namespace velquin
