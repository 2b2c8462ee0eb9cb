#pragma once

#include <functional>
#include <memory>

namespace velquin {

// The keyboard-preferences window controller as the application controller uses it.
class KeyboardPreferencesWindow {
public:
    virtual ~KeyboardPreferencesWindow() = default;
    // Loads the window without showing it; loading is what binds the typing-mode shortcut.
    virtual void loadWindow() = 0;
    virtual void showWindow() = 0;
};

// Makes the controller from its interface resource; empty when it cannot.
using KeyboardPreferencesWindowFactory =
    std::function<std::unique_ptr<KeyboardPreferencesWindow>()>;

} // namespace velquin
