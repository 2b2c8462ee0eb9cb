#pragma once

#include "backends/linux/qt/ShortcutKeyEdit.h"
#include "platform/ports/Log.h"
#include "platform/ports/ShortcutRecorder.h"
#include "platform/services/PreferencesStore.h"

#include <QPointer>
#include <functional>
#include <optional>
#include <string>

namespace velquin {

// A recorder on a ShortcutKeyEdit of a window, which owns the edit. Each key the user presses
// with its modifiers is the new shortcut; a key that has no key code is refused and the stored
// shortcut shown again. The edit shows the shortcut in use where it differs from the stored one.
class QtShortcutRecorder final : public ShortcutRecorder {
public:
    // `onStored` runs with the key after each shortcut the user records or clears.
    QtShortcutRecorder(ShortcutKeyEdit& edit, PreferencesStore& preferences, Log& log,
                       std::function<void(const std::string&)> onStored);
    ~QtShortcutRecorder() override;
    QtShortcutRecorder(const QtShortcutRecorder&) = delete;
    QtShortcutRecorder& operator=(const QtShortcutRecorder&) = delete;

    void setAssociatedUserDefaultsKey(const std::string& key) override;
    void showShortcutInUse(const std::optional<KeyboardShortcut>& shortcut) override;
    // Removes the user's shortcut, so that the registered default applies and shows again.
    void clear();

private:
    void record(QKeyCombination combination);
    void showStored();

    QPointer<ShortcutKeyEdit> edit_;
    QMetaObject::Connection editingEnds_;
    PreferencesStore& preferences_;
    Log& log_;
    std::function<void(const std::string&)> onStored_;
    std::optional<std::string> key_;
    std::optional<KeyboardShortcut> inUse_;
};

} // namespace velquin
