#include "backends/linux/wayland/VirtualKeyboardPoster.h"

#include "backends/linux/wayland/KeyChord.h"

#include <chrono>
#include <sys/mman.h>
#include <unistd.h>
#include <virtual-keyboard-unstable-v1-client-protocol.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon-names.h>
#include <xkbcommon/xkbcommon.h>

namespace velquin {
namespace {

constexpr std::uint32_t keymapFormatXkb = 1;
constexpr std::uint32_t released = 0;
constexpr std::uint32_t pressed = 1;
constexpr int answerLimitMilliseconds = 2000;

// The keymap as a file the compositor maps: its text with the closing NUL.
bool sendKeymap(zwp_virtual_keyboard_v1* keyboard, const std::string& text) {
    const int file = memfd_create("velquin-keymap", MFD_CLOEXEC);
    if (file < 0) {
        return false;
    }
    const std::size_t size = text.size() + 1;
    std::size_t written = 0;
    while (written < size) {
        const ssize_t wrote = write(file, text.c_str() + written, size - written);
        if (wrote <= 0) {
            close(file);
            return false;
        }
        written += static_cast<std::size_t>(wrote);
    }
    // The request carries a copy of the descriptor.
    zwp_virtual_keyboard_v1_keymap(keyboard, keymapFormatXkb, file,
                                   static_cast<std::uint32_t>(size));
    close(file);
    return true;
}

std::uint32_t milliseconds() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

const char* modifierName(std::uint32_t keySym) {
    switch (keySym) {
    case XKB_KEY_Control_L:
        return XKB_MOD_NAME_CTRL;
    case XKB_KEY_Alt_L:
        return XKB_MOD_NAME_ALT;
    default:
        return XKB_MOD_NAME_SHIFT;
    }
}

} // namespace

std::unique_ptr<VirtualKeyboardPoster>
VirtualKeyboardPoster::open(Log& log, std::unique_ptr<WaylandClientConnection> connection,
                            FocusedProcess focused) {
    if (!connection || connection->seat() == nullptr ||
        !connection->offers(zwp_virtual_keyboard_manager_v1_interface.name)) {
        return nullptr;
    }
    auto keymap = XkbKeymap::fromNames("us");
    if (!keymap) {
        log.write("Key events cannot be sent through the virtual keyboard: no US keymap compiles");
        return nullptr;
    }
    std::unique_ptr<VirtualKeyboardPoster> poster(new VirtualKeyboardPoster(
        log, std::move(connection), std::move(focused), std::move(keymap)));
    auto& wayland = *poster->connection_;
    poster->manager_ = static_cast<zwp_virtual_keyboard_manager_v1*>(
        wayland.bind(zwp_virtual_keyboard_manager_v1_interface, 1));
    poster->keyboard_ =
        zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(poster->manager_, wayland.seat());
    const bool keymapSent = sendKeymap(poster->keyboard_, poster->keymap_->text());
    // A compositor that does not trust this process ends the connection here.
    if (!keymapSent || !wayland.roundtrip(QDeadlineTimer(answerLimitMilliseconds))) {
        log.write("The compositor refused Velquin a virtual keyboard: key events cannot be sent");
        return nullptr;
    }
    return poster;
}

VirtualKeyboardPoster::VirtualKeyboardPoster(Log& log,
                                             std::unique_ptr<WaylandClientConnection> connection,
                                             FocusedProcess focused,
                                             std::unique_ptr<XkbKeymap> keymap)
    : log_(log)
    , connection_(std::move(connection))
    , focused_(std::move(focused))
    , keymap_(std::move(keymap)) {}

VirtualKeyboardPoster::~VirtualKeyboardPoster() {
    if (connection_->broken()) {
        return;
    }
    if (keyboard_ != nullptr) {
        zwp_virtual_keyboard_v1_destroy(keyboard_);
    }
    if (manager_ != nullptr) {
        zwp_virtual_keyboard_manager_v1_destroy(manager_);
    }
}

bool VirtualKeyboardPoster::postToPid(int pid, const KeyEvent& event) {
    if (connection_->broken()) {
        log_.write("The Wayland connection for sending keys has broken: key not sent");
        return false;
    }
    const auto chord = keyChordFor(event);
    const auto key = chord ? keymap_->keyFor(chord->key) : std::nullopt;
    if (!key) {
        log_.write("No key for key code " + std::to_string(event.keyCode) + ": not sent");
        return false;
    }
    // The compositor types into whatever has the focus: a key meant for one application must
    // never reach another.
    if (!keysReachProcess(focused_, pid, log_)) {
        return false;
    }
    std::uint32_t modifiers = 0;
    for (const auto modifier : chord->modifiers) {
        modifiers |= keymap_->modifierMask(modifierName(modifier));
    }
    const auto time = milliseconds();
    zwp_virtual_keyboard_v1_modifiers(keyboard_, modifiers, 0, 0, key->layout);
    zwp_virtual_keyboard_v1_key(keyboard_, time, key->evdevCode, pressed);
    zwp_virtual_keyboard_v1_key(keyboard_, time, key->evdevCode, released);
    zwp_virtual_keyboard_v1_modifiers(keyboard_, 0, 0, 0, 0);
    if (!connection_->flush(QDeadlineTimer(answerLimitMilliseconds))) {
        log_.write("The compositor took no keys from the virtual keyboard: key not sent");
        return false;
    }
    return true;
}

} // namespace velquin
