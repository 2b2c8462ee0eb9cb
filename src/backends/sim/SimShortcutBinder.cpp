#include "backends/sim/SimShortcutBinder.h"

#include "platform/ports/KeyEvents.h"
#include "platform/services/ShortcutArchive.h"

#include <algorithm>

namespace velquin {
namespace {

constexpr std::uint16_t spaceKeyCode = 49;

} // namespace

std::string simShortcutName(const KeyboardShortcut& shortcut) {
    const std::pair<std::uint64_t, const char*> modifiers[] = {{ModifierFlags::Control, "Ctrl+"},
                                                               {ModifierFlags::Option, "Alt+"},
                                                               {ModifierFlags::Shift, "Shift+"},
                                                               {ModifierFlags::Command, "Super+"}};
    std::string name;
    for (const auto& [flag, modifierName] : modifiers) {
        if ((shortcut.modifierFlags & flag) != 0) {
            name += modifierName;
        }
    }
    return name + (shortcut.keyCode == spaceKeyCode ? std::string("Space")
                                                    : "Key" + std::to_string(shortcut.keyCode));
}

void SimShortcutBinder::bindShortcutWithDefaultsKey(const std::string& key,
                                                    std::function<void()> action) {
    bindings_.push_back(Binding{key, std::move(action)});
    rebind();
}

void SimShortcutBinder::rebind() const {
    // By index: an observer may add observers.
    for (std::size_t i = 0; i < observers_.size(); ++i) {
        const auto observer = observers_[i];
        observer();
    }
}

ShortcutBinding SimShortcutBinder::bindingForKey(const std::string& key) const {
    ShortcutBinding binding;
    const bool bound = std::any_of(bindings_.begin(), bindings_.end(),
                                   [&](const Binding& each) { return each.key == key; });
    const auto stored = bound ? shortcutForKey(preferences_, key, log_) : std::nullopt;
    if (!stored) {
        return binding;
    }
    binding.storedName = simShortcutName(*stored);
    if (!isTaken(*stored)) {
        binding.bound = stored;
        binding.boundName = binding.storedName;
        return binding;
    }
    binding.problem = "The shortcut " + binding.storedName + " is taken by another program";
    if (!isRegisteredDefault(key, *stored)) {
        return binding;
    }
    const KeyboardShortcut fallback{stored->keyCode,
                                    stored->modifierFlags | ModifierFlags::Control};
    if (isTaken(fallback)) {
        binding.problem =
            "The shortcut " + simShortcutName(fallback) + " is taken by another program";
        return binding;
    }
    binding.bound = fallback;
    binding.boundName = simShortcutName(fallback);
    *binding.problem += "; " + binding.boundName + " works in its place";
    return binding;
}

void SimShortcutBinder::press(const KeyboardShortcut& shortcut) {
    // By index: an action may bind more shortcuts.
    const auto count = bindings_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (bindingForKey(bindings_[i].key).bound == shortcut) {
            auto action = bindings_[i].action;
            action();
        }
    }
}

bool SimShortcutBinder::isTaken(const KeyboardShortcut& shortcut) const {
    return std::find(taken_.begin(), taken_.end(), shortcut) != taken_.end();
}

bool SimShortcutBinder::isRegisteredDefault(const std::string& key,
                                            const KeyboardShortcut& shortcut) const {
    // The store shows its registration domain only through a copy without the user's value.
    PreferencesStore defaultsOnly = preferences_;
    defaultsOnly.removeObjectForKey(key);
    const auto registered = defaultsOnly.dataForKey(key);
    return registered && unarchiveShortcut(*registered) == shortcut;
}

} // namespace velquin
