#include "backends/linux/x11/XTestKeyEventPoster.h"

#include "backends/linux/x11/PostedKeysMarker.h"
#include "backends/linux/x11/X11ClientWindows.h"
#include "backends/linux/x11/X11KeySymbols.h"
#include "backends/linux/x11/X11KeyboardMapping.h"
#include "backends/linux/x11/X11Windows.h"
#include "backends/linux/x11/XcbReply.h"

#include <X11/keysym.h>
#include <vector>
#include <xcb/xtest.h>

namespace velquin {
namespace {

// The keys each modifier flag is typed with.
std::vector<xcb_keysym_t> modifierKeySyms(std::uint64_t flags) {
    std::vector<xcb_keysym_t> keys;
    if ((flags & (ModifierFlags::Command | ModifierFlags::Control)) != 0) {
        keys.push_back(XK_Control_L);
    }
    if ((flags & ModifierFlags::Option) != 0) {
        keys.push_back(XK_Alt_L);
    }
    if ((flags & ModifierFlags::Shift) != 0) {
        keys.push_back(XK_Shift_L);
    }
    return keys;
}

// The modifier keys down in the server now.
std::vector<xcb_keycode_t> heldModifierKeys(xcb_connection_t* connection) {
    const auto keymapAsked = xcb_query_keymap(connection);
    const auto modifiersAsked = xcb_get_modifier_mapping(connection);
    const auto pressed = replyTo(connection, keymapAsked, xcb_query_keymap_reply);
    const auto modifiers = replyTo(connection, modifiersAsked, xcb_get_modifier_mapping_reply);
    std::vector<xcb_keycode_t> held;
    if (!pressed || !modifiers) {
        return held;
    }
    const xcb_keycode_t* keys = xcb_get_modifier_mapping_keycodes(modifiers.get());
    for (int i = 0; i < xcb_get_modifier_mapping_keycodes_length(modifiers.get()); ++i) {
        const xcb_keycode_t key = keys[i];
        if (key != 0 && (pressed->keys[key / 8] & (1 << (key % 8))) != 0) {
            held.push_back(key);
        }
    }
    return held;
}

void fake(xcb_connection_t* connection, xcb_keycode_t key, bool down) {
    xcb_test_fake_input(connection, down ? XCB_KEY_PRESS : XCB_KEY_RELEASE, key, XCB_CURRENT_TIME,
                        XCB_NONE, 0, 0, 0);
}

} // namespace

std::unique_ptr<XTestKeyEventPoster> XTestKeyEventPoster::open(Log& log,
                                                               const std::string& displayName) {
    auto x11 = std::make_unique<XcbConnection>(displayName);
    xcb_connection_t* connection = x11->get();
    if (connection == nullptr) {
        log.write("Key events cannot be sent to other applications: no X display");
        return nullptr;
    }
    const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(connection, &xcb_test_id);
    if (xtest == nullptr || xtest->present == 0) {
        log.write("Key events cannot be sent to other applications: the X server lacks XTest");
        return nullptr;
    }
    return std::unique_ptr<XTestKeyEventPoster>(new XTestKeyEventPoster(log, std::move(x11)));
}

bool XTestKeyEventPoster::focusFrontWindowOf(int pid) {
    xcb_connection_t* connection = x11_->get();
    if (connection == nullptr) {
        return false;
    }
    const auto netWmPid = x11_->atom("_NET_WM_PID");
    const auto owner = static_cast<std::uint32_t>(pid);
    if (inputFocusBelongsTo(connection, netWmPid, owner)) {
        return true;
    }
    const auto window = frontWindowOfProcess(connection, x11_->root(), pid);
    if (!window) {
        return false;
    }
    // Checked: the window may vanish before the server gets here.
    const XcbReply<xcb_generic_error_t> vanished(xcb_request_check(
        connection, xcb_set_input_focus_checked(connection, XCB_INPUT_FOCUS_PARENT, *window,
                                                XCB_CURRENT_TIME)));
    return inputFocusBelongsTo(connection, netWmPid, owner);
}

bool XTestKeyEventPoster::postToPid(int pid, const KeyEvent& event) {
    xcb_connection_t* connection = x11_->get();
    if (connection == nullptr) {
        log_.write("The X connection for sending keys has broken: key not sent");
        return false;
    }
    const X11KeyboardMapping mapping(connection);
    const auto keySym = keySymForKeyCode(event.keyCode);
    const xcb_keycode_t key = keySym ? mapping.keyFor(*keySym) : xcb_keycode_t{0};
    if (key == 0) {
        log_.write("No X key for key code " + std::to_string(event.keyCode) + ": not sent");
        return false;
    }
    // XTest types into whatever has the focus: a key meant for one application must never
    // reach another.
    if (!focusFrontWindowOf(pid)) {
        log_.write("The keyboard focus is not in a window of process " + std::to_string(pid) +
                   ": key not sent");
        return false;
    }
    const xcb_window_t root = x11_->root();
    const xcb_atom_t marker = x11_->atom(postedKeysMarkerAtom);
    const std::uint32_t posting = 1;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, root, marker, XCB_ATOM_CARDINAL, 32, 1,
                        &posting);
    const auto held = heldModifierKeys(connection);
    for (const auto modifier : held) {
        fake(connection, modifier, false);
    }
    std::vector<xcb_keycode_t> modifiers;
    for (const auto modifierKeySym : modifierKeySyms(event.modifierFlags)) {
        if (const xcb_keycode_t modifier = mapping.keyFor(modifierKeySym)) {
            modifiers.push_back(modifier);
        }
    }
    for (const auto modifier : modifiers) {
        fake(connection, modifier, true);
    }
    fake(connection, key, true);
    fake(connection, key, false);
    for (auto modifier = modifiers.rbegin(); modifier != modifiers.rend(); ++modifier) {
        fake(connection, *modifier, false);
    }
    for (const auto modifier : held) {
        fake(connection, modifier, true);
    }
    xcb_delete_property(connection, root, marker);
    // A round trip, so that the keys have reached the server when this returns.
    replyTo(connection, xcb_get_input_focus(connection), xcb_get_input_focus_reply);
    // Nothing asks for events here: what comes are errors of the requests above, not needed.
    for (XcbReply<xcb_generic_event_t> unwanted{xcb_poll_for_queued_event(connection)}; unwanted;
         unwanted.reset(xcb_poll_for_queued_event(connection))) {
    }
    return true;
}

} // namespace velquin
