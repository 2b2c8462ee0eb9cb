#include "backends/linux/x11/X11ShortcutBinder.h"

#include "backends/linux/x11/X11DetectableAutoRepeat.h"
#include "backends/linux/x11/X11KeyGrab.h"
#include "backends/linux/x11/X11KeySymbols.h"
#include "backends/linux/x11/X11KeyboardMapping.h"
#include "backends/linux/x11/X11ShortcutModifiers.h"
#include "backends/linux/x11/XcbReply.h"
#include "platform/ports/KeyEvents.h"
#include "platform/services/ShortcutArchive.h"

#include <QSocketNotifier>
#include <X11/keysym.h>

namespace velquin {
namespace {

// The modifier bit Num Lock sets on this server; 0 when no modifier holds it.
std::uint16_t numLockMask(xcb_connection_t* connection) {
    const xcb_keycode_t numLock = X11KeyboardMapping(connection).keyFor(XK_Num_Lock);
    const auto map =
        replyTo(connection, xcb_get_modifier_mapping(connection), xcb_get_modifier_mapping_reply);
    std::uint16_t mask = 0;
    if (!map || numLock == 0) {
        return mask;
    }
    const xcb_keycode_t* keys = xcb_get_modifier_mapping_keycodes(map.get());
    for (int modifier = 0; modifier < 8; ++modifier) {
        for (int i = 0; i < map->keycodes_per_modifier; ++i) {
            if (keys[modifier * map->keycodes_per_modifier + i] == numLock) {
                mask = static_cast<std::uint16_t>(1U << modifier);
            }
        }
    }
    return mask;
}

} // namespace

X11ShortcutBinder::X11ShortcutBinder(Log& log, PreferencesStore& preferences,
                                     const std::string& displayName)
    : log_(log)
    , preferences_(preferences) {
    x11_ = std::make_unique<XcbConnection>(displayName);
    connection_ = x11_->get();
    if (connection_ == nullptr) {
        fail("Keyboard shortcuts cannot be bound: there is no X display");
        return;
    }
    root_ = x11_->root();
    numLockMask_ = numLockMask(connection_);
    // Key repeats then come as presses alone, which tells them from a new press.
    detectAutoRepeat(connection_);
    notifier_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection_),
                                                  QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { readEvents(); });
}

X11ShortcutBinder::~X11ShortcutBinder() {
    notifier_.reset();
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
    if (connection_ == nullptr || connectionProblem_) {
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
    const xcb_keycode_t keyCode = X11KeyboardMapping(connection_).keyFor(*keySym);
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
    const auto result =
        grabKeyWithLocks(connection_, root_, wanted.keyCode, wanted.modifiers, numLockMask_);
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
    if (binding.grab && connection_ != nullptr) {
        ungrabKeyWithLocks(connection_, root_, binding.grab->keyCode, binding.grab->modifiers,
                           numLockMask_);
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
    std::vector<std::function<void()>> actions;
    while (const XcbReply<xcb_generic_event_t> event{xcb_poll_for_event(connection_)}) {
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
    if (xcb_connection_has_error(connection_) != 0) {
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
