#pragma once

#include "backends/linux/x11/X11KeyGrab.h"
#include "backends/linux/x11/XcbConnection.h"
#include "platform/ports/KeyboardShortcut.h"
#include "platform/ports/Log.h"
#include "platform/ports/ShortcutBinder.h"
#include "platform/services/PreferencesStore.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QSocketNotifier;

namespace velquin {

// Binds shortcuts with passive key grabs on the root window, on an X connection of its own that
// the main thread's event loop watches, so they work in every application with or without a
// window manager. A shortcut another program holds (a window manager's, often) stays unbound,
// with a log line, and is reported by `bindingProblem`; when that shortcut is the registered
// default (the user recorded none), the same key with Control added is bound in its place, and
// the problem says so. Holding the shortcut runs the action once, not at every key repeat.
class X11ShortcutBinder final : public ShortcutBinder {
public:
    // `displayName` empty: the one $DISPLAY names. Needs the Qt application.
    X11ShortcutBinder(Log& log, PreferencesStore& preferences, const std::string& displayName);
    ~X11ShortcutBinder() override;
    X11ShortcutBinder(const X11ShortcutBinder&) = delete;
    X11ShortcutBinder& operator=(const X11ShortcutBinder&) = delete;

    void bindShortcutWithDefaultsKey(const std::string& key, std::function<void()> action) override;
    ShortcutBinding bindingForKey(const std::string& key) const override;
    // Observers also hear of rebinding, so that a shortcut already taken when Velquin starts is
    // told as well as one taken when it is recorded.
    void addBindingObserver(std::function<void()> observer) override {
        observers_.push_back(std::move(observer));
    }

    // Reads every bound key again and grabs the shortcuts stored there now in place of the
    // earlier ones; the preferences tell no one when a shortcut is recorded.
    void rebind();

    // Why a bound shortcut does not work, in words for the user; none when all of them do.
    std::optional<std::string> bindingProblem() const;

private:
    struct Grab {
        std::uint8_t keyCode = 0;
        std::uint16_t modifiers = 0;
    };
    struct Binding {
        std::string key;
        std::function<void()> action;
        std::optional<Grab> grab;
        std::string storedName;
        KeyboardShortcut bound;
        std::string boundName;
        std::optional<std::string> problem;
        bool held = false;
    };

    void grab(Binding& binding);
    KeyGrabResult grabShortcut(Binding& binding, std::uint8_t keyCode,
                               const KeyboardShortcut& shortcut, const std::string& name);
    bool isRegisteredDefault(const std::string& key, const KeyboardShortcut& shortcut) const;
    void ungrab(Binding& binding);
    void reportBinding() const;
    void readEventsLater();
    void readEvents();
    void fail(std::string problem);

    Log& log_;
    PreferencesStore& preferences_;
    std::unique_ptr<XcbConnection> x11_;
    // Kept after the connection breaks, to see that it has; null without a display.
    xcb_connection_t* connection_ = nullptr;
    std::uint32_t root_ = 0;
    std::uint16_t numLockMask_ = 0;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::optional<std::string> connectionProblem_;
    std::vector<Binding> bindings_;
    std::vector<std::function<void()>> observers_;
};

} // namespace velquin
