#include "backends/linux/x11/X11KeyGrab.h"

#include <array>
#include <cstdlib>

namespace velquin {
namespace {

std::array<std::uint16_t, 4> withLocks(std::uint16_t modifiers, std::uint16_t numLockMask) {
    const auto with = [modifiers](unsigned locks) {
        return static_cast<std::uint16_t>(modifiers | locks);
    };
    return {with(0), with(XCB_MOD_MASK_LOCK), with(numLockMask),
            with(XCB_MOD_MASK_LOCK | numLockMask)};
}

} // namespace

KeyGrabResult grabKeyWithLocks(xcb_connection_t* connection, xcb_window_t window, xcb_keycode_t key,
                               std::uint16_t modifiers, std::uint16_t numLockMask) {
    const auto combinations = withLocks(modifiers, numLockMask);
    std::array<xcb_void_cookie_t, combinations.size()> cookies{};
    for (std::size_t i = 0; i < combinations.size(); ++i) {
        cookies[i] = xcb_grab_key_checked(connection, 0, window, combinations[i], key,
                                          XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    }
    auto result = KeyGrabResult::granted;
    for (const auto cookie : cookies) {
        xcb_generic_error_t* error = xcb_request_check(connection, cookie);
        if (error != nullptr) {
            if (error->error_code == XCB_ACCESS) {
                result = KeyGrabResult::taken;
            } else if (result == KeyGrabResult::granted) {
                result = KeyGrabResult::failed;
            }
            std::free(error);
        }
    }
    if (result != KeyGrabResult::granted) {
        ungrabKeyWithLocks(connection, window, key, modifiers, numLockMask);
    }
    return result;
}

void ungrabKeyWithLocks(xcb_connection_t* connection, xcb_window_t window, xcb_keycode_t key,
                        std::uint16_t modifiers, std::uint16_t numLockMask) {
    for (const auto combination : withLocks(modifiers, numLockMask)) {
        xcb_ungrab_key(connection, key, window, combination);
    }
    xcb_flush(connection);
}

} // namespace velquin
