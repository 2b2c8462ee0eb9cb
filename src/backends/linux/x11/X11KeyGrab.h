#pragma once

#include <cstdint>
#include <xcb/xcb.h>

namespace velquin {

enum class KeyGrabResult { granted, taken, failed };

// A passive grab of `key` with exactly `modifiers` on `window`, in every combination with Caps
// Lock and Num Lock, so that the key works whichever lock is on. All or nothing: when the server
// refuses one combination, the others are released again. `taken`: another client holds one.
KeyGrabResult grabKeyWithLocks(xcb_connection_t* connection, xcb_window_t window, xcb_keycode_t key,
                               std::uint16_t modifiers, std::uint16_t numLockMask);
void ungrabKeyWithLocks(xcb_connection_t* connection, xcb_window_t window, xcb_keycode_t key,
                        std::uint16_t modifiers, std::uint16_t numLockMask);

} // namespace velquin
