#include "backends/linux/desktop/X11ShortcutBinder.h"

#include "backends/linux/desktop/X11KeyGrab.h"
#include "backends/linux/desktop/X11KeySymbols.h"
#include "backends/linux/desktop/X11ShortcutModifiers.h"
#include "platform/ports/KeyEvents.h"
#include "platform/services/ShortcutArchive.h"

#include <QSocketNotifier>
#include <X11/XKBlib.h>
#include <X11/Xlib-xcb.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <cstdlib>

namespace velquin {
namespace {

// The modifier bit Num Lock sets on this server; 0 when no modifier holds it.
std::uint16_t numLockMask(Display* display) {
    const ::KeyCode numLock = XKeysymToKeycode(display, XK_Num_Lock);
    XModifierKeymap* map = XGetModifierMapping(display);
    std::uint16_t mask = 0;
    for (int modifier = 0; modifier < 8 && numLock != 0; ++modifier) {
        for (int i = 0; i < map->max_keypermod; ++i) {
            if (map->modifiermap[modifier * map->max_keypermod + i] == numLock) {
                mask = static_cast<std::uint16_t>(1U << modifier);
            }
        }
    }
    XFreeModifiermap(map);
    return mask;
}

struct FreeEvent {
    void operator()(xcb_generic_event_t* event) const { std::free(event); }
};

} // namespace

X11ShortcutBinder::X11ShortcutBinder(Log& log, PreferencesStore& preferences,
                                     const std::string& displayName)
    : log_(log)
    , preferences_(preferences) {
    display_ = XOpenDisplay(displayName.empty() ? nullptr : displayName.c_str());
    if (display_ == nullptr) {
        fail("Keyboard shortcuts cannot be bound: there is no X display");
        return;
    }
    // Events are read through xcb, whose checked requests report a refused grab as a value
    // rather than through Xlib's error handler, which ends the process by default.
    XSetEventQueueOwner(display_, XCBOwnsEventQueue);
    root_ = static_cast<std::uint32_t>(DefaultRootWindow(display_));
    numLockMask_ = numLockMask(display_);
    // Key repeats then come as presses alone, which tells them from a new press.
    XkbSetDetectableAutoRepeat(display_, True, nullptr);
    notifier_ = std::make_unique<QSocketNotifier>(
        xcb_get_file_descriptor(XGetXCBConnection(display_)), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { readEvents(); });
}

X11ShortcutBinder::~X11ShortcutBinder() {
    notifier_.reset();
    if (display_ != nullptr) {
        XCloseDisplay(display_);
    }
}

void X11ShortcutBinder::bindShortcutWithDefaultsKey(const std::string& key,
                                                    std::function<void()> action) {
    bindings_.push_back(
        Binding{key, std::move(action), std::nullopt, {}, {}, {}, std::nullopt, false});
    grab(bindings_.back());
    reportBinding();
    readEventsLater();
}

void X11ShortcutBinder::rebind() {
    // All released before any is grabbed, so that two bindings may trade shortcuts.
    for (auto& binding : bindings_) {
        ungrab(binding);
    }
    for (auto& binding : bindings_) {
        grab(binding);
    }
    reportBinding();
    readEventsLater();
}

std::optional<std::string> X11ShortcutBinder::bindingProblem() const {
    if (connectionProblem_) {
        return connectionProblem_;
    }
    for (const auto& binding : bindings_) {
        if (binding.problem) {
            return binding.problem;
        }
    }
    return std::nullopt;
}

void X11ShortcutBinder::reportBinding() const {
    // By index: an observer may add observers.
    for (std::size_t i = 0; i < observers_.size(); ++i) {
        const auto observer = observers_[i];
        observer();
    }
}

void X11ShortcutBinder::grab(Binding& binding) {
    if (display_ == nullptr || connectionProblem_) {
        return;
    }
    const auto shortcut = shortcutForKey(preferences_, binding.key, log_);
    if (!shortcut) {
        return;
    }
    const auto keySym = keySymForKeyCode(shortcut->keyCode);
    if (!keySym) {
        binding.problem = "The shortcut's key has no counterpart on this system";
        log_.write(*binding.problem);
        return;
    }
    const auto name = x11ShortcutName(shortcut->modifierFlags, *keySym);
    binding.storedName = name;
    const ::KeyCode keyCode = XKeysymToKeycode(display_, *keySym);
    if (keyCode == 0) {
        binding.problem = "The shortcut " + name + " has no key on this keyboard";
        log_.write(*binding.problem);
        return;
    }
    const auto result = grabShortcut(binding, keyCode, *shortcut, name);
    if (result != KeyGrabResult::taken || !isRegisteredDefault(binding.key, *shortcut)) {
        return;
    }
    // Window managers keep Alt+Space for their window menu: a default nobody chose is no reason
    // to leave the action without a shortcut.
    const KeyboardShortcut fallback{shortcut->keyCode,
                                    shortcut->modifierFlags | ModifierFlags::Control};
    const auto fallbackName = x11ShortcutName(fallback.modifierFlags, *keySym);
    const auto takenProblem = binding.problem;
    if (grabShortcut(binding, keyCode, fallback, fallbackName) == KeyGrabResult::granted) {
        binding.problem = *takenProblem + "; " + fallbackName + " works in its place";
        log_.write(*binding.problem);
    }
}

KeyGrabResult X11ShortcutBinder::grabShortcut(Binding& binding, std::uint8_t keyCode,
                                              const KeyboardShortcut& shortcut,
                                              const std::string& name) {
    const Grab wanted{keyCode, x11ModifierMask(shortcut.modifierFlags)};
    const auto result = grabKeyWithLocks(XGetXCBConnection(display_), root_, wanted.keyCode,
                                         wanted.modifiers, numLockMask_);
    switch (result) {
    case KeyGrabResult::granted:
        binding.grab = wanted;
        binding.bound = shortcut;
        binding.boundName = name;
        binding.problem.reset();
        return result;
    case KeyGrabResult::taken:
        binding.problem = "The shortcut " + name + " is taken by another program";
        break;
    case KeyGrabResult::failed:
        binding.problem = "The shortcut " + name + " could not be bound";
        break;
    }
    log_.write(*binding.problem);
    return result;
}

bool X11ShortcutBinder::isRegisteredDefault(const std::string& key,
                                            const KeyboardShortcut& shortcut) const {
    // The store shows its registration domain only through a copy without the user's value.
    PreferencesStore defaultsOnly = preferences_;
    defaultsOnly.removeObjectForKey(key);
    const auto registered = defaultsOnly.dataForKey(key);
    return registered && unarchiveShortcut(*registered) == shortcut;
}

ShortcutBinding X11ShortcutBinder::bindingForKey(const std::string& key) const {
    ShortcutBinding result;
    for (const auto& binding : bindings_) {
        if (binding.key != key) {
            continue;
        }
        result.storedName = binding.storedName;
        if (binding.grab) {
            result.bound = binding.bound;
            result.boundName = binding.boundName;
        }
        result.problem = connectionProblem_ ? connectionProblem_ : binding.problem;
    }
    return result;
}

void X11ShortcutBinder::ungrab(Binding& binding) {
    if (binding.grab && display_ != nullptr) {
        ungrabKeyWithLocks(XGetXCBConnection(display_), root_, binding.grab->keyCode,
                           binding.grab->modifiers, numLockMask_);
    }
    binding.grab.reset();
    binding.storedName.clear();
    binding.boundName.clear();
    binding.problem.reset();
    binding.held = false;
}

void X11ShortcutBinder::readEventsLater() {
    // Waiting for the grabs' replies may have queued events that leave nothing on the socket to
    // wake the notifier.
    if (notifier_) {
        QMetaObject::invokeMethod(
            notifier_.get(), [this] { readEvents(); }, Qt::QueuedConnection);
    }
}

void X11ShortcutBinder::readEvents() {
    xcb_connection_t* connection = XGetXCBConnection(display_);
    std::vector<std::function<void()>> actions;
    while (const std::unique_ptr<xcb_generic_event_t, FreeEvent> event{
        xcb_poll_for_event(connection)}) {
        const auto type = event->response_type & 0x7f;
        if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE) {
            continue;
        }
        const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event.get());
        const auto modifiers =
            static_cast<std::uint16_t>(key->state & ~(XCB_MOD_MASK_LOCK | numLockMask_) & 0xff);
        for (auto& binding : bindings_) {
            if (!binding.grab || binding.grab->keyCode != key->detail) {
                continue;
            }
            if (type == XCB_KEY_RELEASE) {
                binding.held = false;
            } else if (binding.grab->modifiers == modifiers && !binding.held) {
                binding.held = true;
                actions.push_back(binding.action);
            }
        }
    }
    if (xcb_connection_has_error(connection) != 0) {
        fail("Keyboard shortcuts no longer work: the connection to the X display was lost");
    }
    // After the loop: an action may bind or rebind shortcuts.
    for (const auto& action : actions) {
        action();
    }
}

void X11ShortcutBinder::fail(std::string problem) {
    log_.write(problem);
    connectionProblem_ = std::move(problem);
    if (notifier_) {
        notifier_->setEnabled(false);
    }
}

} // namespace velquin
