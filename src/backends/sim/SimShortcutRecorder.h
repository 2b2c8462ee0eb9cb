#pragma once

#include "platform/ports/KeyboardShortcut.h"
#include "platform/ports/Log.h"
#include "platform/ports/ShortcutRecorder.h"
#include "platform/services/PreferencesStore.h"

#include <optional>
#include <string>

namespace velquin {

// A recorder view in which a test records a shortcut as the user would.
class SimShortcutRecorder final : public ShortcutRecorder {
public:
    SimShortcutRecorder(PreferencesStore& preferences, Log& log)
        : preferences_(preferences)
        , log_(log) {}

    void setAssociatedUserDefaultsKey(const std::string& key) override { key_ = key; }
    void showShortcutInUse(const std::optional<KeyboardShortcut>& shortcut) override {
        inUse_ = shortcut;
    }

    const std::optional<std::string>& associatedUserDefaultsKey() const { return key_; }
    // Stores `shortcut` under the associated key; without a key it is not kept.
    void record(const KeyboardShortcut& shortcut);
    // Removes the user's shortcut, so that the registered default applies again.
    void clear();
    // What the view shows: the shortcut in use, else the stored one.
    std::optional<KeyboardShortcut> shownShortcut() const;

private:
    PreferencesStore& preferences_;
    Log& log_;
    std::optional<std::string> key_;
    std::optional<KeyboardShortcut> inUse_;
};

} // namespace velquin
