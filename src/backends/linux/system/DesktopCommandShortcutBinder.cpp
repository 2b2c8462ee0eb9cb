#include "backends/linux/system/DesktopCommandShortcutBinder.h"

#include "backends/linux/x11/X11KeySymbols.h"
#include "backends/linux/x11/X11ShortcutModifiers.h"
#include "platform/services/ShortcutArchive.h"

namespace velquin {

DesktopCommandShortcutBinder::DesktopCommandShortcutBinder(Log& log, PreferencesStore& preferences,
                                                           std::string command)
    : log_(log)
    , preferences_(preferences)
    , command_(std::move(command)) {}

std::string DesktopCommandShortcutBinder::problemFor(const std::string& storedName) const {
    return "This desktop gives shortcuts only to commands it runs: bind the command " + command_ +
           (storedName.empty() ? std::string() : " to " + storedName) + " in its keyboard settings";
}

void DesktopCommandShortcutBinder::bindShortcutWithDefaultsKey(const std::string& key,
                                                               std::function<void()>) {
    bindings_.push_back(Binding{key, {}});
    rebind();
}

void DesktopCommandShortcutBinder::rebind() {
    for (auto& binding : bindings_) {
        binding.storedName.clear();
        const auto shortcut = shortcutForKey(preferences_, binding.key, log_);
        if (!shortcut) {
            continue;
        }
        if (const auto keySym = keySymForKeyCode(shortcut->keyCode)) {
            binding.storedName = x11ShortcutName(shortcut->modifierFlags, *keySym);
        }
        log_.write(problemFor(binding.storedName));
    }
    reportBinding();
}

std::optional<std::string> DesktopCommandShortcutBinder::bindingProblem() const {
    if (bindings_.empty()) {
        return std::nullopt;
    }
    return problemFor(bindings_.front().storedName);
}

ShortcutBinding DesktopCommandShortcutBinder::bindingForKey(const std::string& key) const {
    ShortcutBinding result;
    for (const auto& binding : bindings_) {
        if (binding.key == key) {
            result.storedName = binding.storedName;
            result.problem = problemFor(binding.storedName);
        }
    }
    return result;
}

void DesktopCommandShortcutBinder::reportBinding() const {
    // By index: an observer may add observers.
    for (std::size_t i = 0; i < observers_.size(); ++i) {
        const auto observer = observers_[i];
        observer();
    }
}

} // namespace velquin
