#include "backends/sim/SimShortcutBinder.h"

#include "platform/ShortcutArchive.h"

namespace velquin {

void SimShortcutBinder::bindShortcutWithDefaultsKey(const std::string& key,
                                                    std::function<void()> action) {
    bindings_.push_back(Binding{key, std::move(action)});
}

void SimShortcutBinder::press(const KeyboardShortcut& shortcut) {
    // By index: an action may bind more shortcuts.
    const auto count = bindings_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (shortcutForKey(preferences_, bindings_[i].key, log_) == shortcut) {
            auto action = bindings_[i].action;
            action();
        }
    }
}

} // namespace velquin
