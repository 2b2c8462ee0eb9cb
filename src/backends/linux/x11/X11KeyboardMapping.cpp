#include "backends/linux/x11/X11KeyboardMapping.h"

#include "backends/linux/x11/XcbReply.h"

namespace velquin {

X11KeyboardMapping::X11KeyboardMapping(xcb_connection_t* connection)
    : symbols_(xcb_key_symbols_alloc(connection)) {}

xcb_keycode_t X11KeyboardMapping::keyFor(xcb_keysym_t keySym) const {
    // Every key that gives it, in the order Xlib searches, ended by 0.
    const XcbReply<xcb_keycode_t> keys(xcb_key_symbols_get_keycode(symbols_.get(), keySym));
    return keys ? *keys : xcb_keycode_t{0};
}

} // namespace velquin
