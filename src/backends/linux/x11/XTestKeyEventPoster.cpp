#include "backends/linux/desktop/XTestKeyEventPoster.h"

#include "backends/linux/PostedKeysMarker.h"
#include "backends/linux/X11Windows.h"
#include "backends/linux/desktop/X11ClientWindows.h"
#include "backends/linux/desktop/X11KeySymbols.h"

#include <X11/Xatom.h>
#include <X11/Xlib-xcb.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <array>
#include <vector>

namespace velquin {
namespace {

// The keys each modifier flag is typed with.
std::vector<KeySym> modifierKeySyms(std::uint64_t flags) {
    std::vector<KeySym> keys;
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
std::vector<::KeyCode> heldModifierKeys(Display* display) {
    std::array<char, 32> pressed{};
    XQueryKeymap(display, pressed.data());
    std::vector<::KeyCode> held;
    XModifierKeymap* modifiers = XGetModifierMapping(display);
    for (int i = 0; i < 8 * modifiers->max_keypermod; ++i) {
        const ::KeyCode key = modifiers->modifiermap[i];
        if (key != 0 && (pressed[key / 8] & (1 << (key % 8))) != 0) {
            held.push_back(key);
        }
    }
    XFreeModifiermap(modifiers);
    return held;
}

void fake(Display* display, ::KeyCode key, bool down) {
    XTestFakeKeyEvent(display, key, down ? True : False, CurrentTime);
}

} // namespace

std::unique_ptr<XTestKeyEventPoster> XTestKeyEventPoster::open(Log& log,
                                                               const std::string& displayName) {
    Display* display = XOpenDisplay(displayName.empty() ? nullptr : displayName.c_str());
    if (display == nullptr) {
        log.write("Key events cannot be sent to other applications: no X display");
        return nullptr;
    }
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor)) {
        log.write("Key events cannot be sent to other applications: the X server lacks XTest");
        XCloseDisplay(display);
        return nullptr;
    }
    return std::unique_ptr<XTestKeyEventPoster>(new XTestKeyEventPoster(log, display));
}

XTestKeyEventPoster::~XTestKeyEventPoster() {
    XCloseDisplay(display_);
}

bool XTestKeyEventPoster::focusFrontWindowOf(int pid) {
    xcb_connection_t* connection = XGetXCBConnection(display_);
    const auto root = static_cast<xcb_window_t>(DefaultRootWindow(display_));
    const auto netWmPid = internAtom(connection, "_NET_WM_PID");
    const auto owner = static_cast<std::uint32_t>(pid);
    if (inputFocusBelongsTo(connection, netWmPid, owner)) {
        return true;
    }
    const auto window = frontWindowOfProcess(connection, root, pid);
    if (!window) {
        return false;
    }
    // Checked: the window may vanish before the server gets here.
    free(xcb_request_check(connection,
                           xcb_set_input_focus_checked(connection, XCB_INPUT_FOCUS_PARENT, *window,
                                                       XCB_CURRENT_TIME)));
    return inputFocusBelongsTo(connection, netWmPid, owner);
}

bool XTestKeyEventPoster::postToPid(int pid, const KeyEvent& event) {
    const auto keySym = keySymForKeyCode(event.keyCode);
    const ::KeyCode key = keySym ? XKeysymToKeycode(display_, *keySym) : 0;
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
    const Window root = DefaultRootWindow(display_);
    const Atom marker = XInternAtom(display_, postedKeysMarkerAtom, False);
    const unsigned long posting = 1;
    XChangeProperty(display_, root, marker, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&posting), 1);
    const auto held = heldModifierKeys(display_);
    for (const auto modifier : held) {
        fake(display_, modifier, false);
    }
    std::vector<::KeyCode> modifiers;
    for (const auto modifierKeySym : modifierKeySyms(event.modifierFlags)) {
        if (const ::KeyCode modifier = XKeysymToKeycode(display_, modifierKeySym)) {
            modifiers.push_back(modifier);
        }
    }
    for (const auto modifier : modifiers) {
        fake(display_, modifier, true);
    }
    fake(display_, key, true);
    fake(display_, key, false);
    for (auto modifier = modifiers.rbegin(); modifier != modifiers.rend(); ++modifier) {
        fake(display_, *modifier, false);
    }
    for (const auto modifier : held) {
        fake(display_, modifier, true);
    }
    XDeleteProperty(display_, root, marker);
    XSync(display_, False);
    return true;
}

} // namespace velquin
