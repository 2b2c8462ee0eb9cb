#include "backends/linux/wayland/PortalKeyEventPoster.h"

#include "backends/linux/wayland/KeyChord.h"

namespace velquin {

PortalKeyEventPoster::PortalKeyEventPoster(Log& log,
                                           std::unique_ptr<RemoteDesktopKeyboard> keyboard,
                                           FocusedProcess focused)
    : log_(log)
    , keyboard_(std::move(keyboard))
    , focused_(std::move(focused)) {}

bool PortalKeyEventPoster::postToPid(int pid, const KeyEvent& event) {
    switch (keyboard_->state()) {
    case RemoteDesktopKeyboard::State::ready:
        break;
    case RemoteDesktopKeyboard::State::idle:
        // A desktop that asks the user does so when a paste first needs the keystroke, not at
        // every start.
        keyboard_->start();
        log_.write("The desktop is asked to let Velquin type the paste keystroke: key not sent");
        return false;
    case RemoteDesktopKeyboard::State::starting:
        log_.write("The RemoteDesktop portal's keyboard is not ready yet: key not sent");
        return false;
    case RemoteDesktopKeyboard::State::refused:
    case RemoteDesktopKeyboard::State::failed:
        // The portal's own line said why, once.
        return false;
    }
    const auto chord = keyChordFor(event);
    if (!chord) {
        log_.write("No key for key code " + std::to_string(event.keyCode) + ": not sent");
        return false;
    }
    // The portal types into whatever has the focus: a key meant for one application must never
    // reach another.
    if (!keysReachProcess(focused_, pid, log_)) {
        return false;
    }
    bool sent = true;
    for (const auto modifier : chord->modifiers) {
        sent = keyboard_->sendKeysym(modifier, true) && sent;
    }
    sent = keyboard_->sendKeysym(chord->key, true) && sent;
    // Released whatever happened to the presses.
    keyboard_->sendKeysym(chord->key, false);
    for (auto modifier = chord->modifiers.rbegin(); modifier != chord->modifiers.rend();
         ++modifier) {
        keyboard_->sendKeysym(*modifier, false);
    }
    return sent;
}

} // namespace velquin
