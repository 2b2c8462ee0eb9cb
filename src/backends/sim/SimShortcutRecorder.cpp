#include "backends/sim/SimShortcutRecorder.h"

#include "platform/services/ShortcutArchive.h"

namespace velquin {

void SimShortcutRecorder::record(const KeyboardShortcut& shortcut) {
    if (key_) {
        preferences_.setData(*key_, archivedDataWithRootObject(shortcut));
        inUse_.reset();
    }
}

void SimShortcutRecorder::clear() {
    if (key_) {
        preferences_.removeObjectForKey(*key_);
        inUse_.reset();
    }
}

std::optional<KeyboardShortcut> SimShortcutRecorder::shownShortcut() const {
    if (inUse_) {
        return inUse_;
    }
    return key_ ? shortcutForKey(preferences_, *key_, log_) : std::nullopt;
}

} // namespace velquin
