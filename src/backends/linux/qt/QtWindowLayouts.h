#pragma once

#include "platform/ports/Log.h"
#include "platform/ports/WindowLayouts.h"
#include "platform/services/PreferencesStore.h"

#include <QLabel>
#include <QPointer>
#include <QString>
#include <functional>
#include <string>
#include <vector>

namespace velquin {

// The application's window layouts, built in code:
// - "SpotlightWindowController", the typing panel: a QtPanel with the text fields
//   "inputTextField" (the input line, editable) and "detailsTextField" (the translation row);
// - "PreferencesWindowController", the keyboard preferences: a window with the shortcut
//   recorder "typingModeShortcutView", its Clear button, and a line for what the binder reports.
class QtWindowLayouts final : public WindowLayouts {
public:
    QtWindowLayouts(PreferencesStore& preferences, Log& log)
        : preferences_(preferences)
        , log_(log) {}

    std::optional<LoadedPanel> loadPanel(const std::string& name) override;
    std::optional<LoadedWindow> loadWindow(const std::string& name) override;

    // Runs with the preference key after each shortcut the user records or clears, so that the
    // binder can take the new one.
    void onShortcutStored(std::function<void(const std::string&)> handler) {
        onShortcutStored_ = std::move(handler);
    }
    // Shown in the preferences windows under the shortcut, those loaded later included; empty
    // hides the line.
    void showShortcutMessage(const std::u16string& message);

private:
    LoadedWindow preferencesWindow();

    PreferencesStore& preferences_;
    Log& log_;
    std::function<void(const std::string&)> onShortcutStored_;
    QString shortcutMessage_;
    std::vector<QPointer<QLabel>> messageLabels_;
};

} // namespace velquin
