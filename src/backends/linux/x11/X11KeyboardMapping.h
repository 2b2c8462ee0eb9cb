#pragma once

#include <memory>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

namespace velquin {

// The keyboard's mapping as the server has it when this is made: asked anew for each use, as the
// user may change the layout at any time.
class X11KeyboardMapping {
public:
    explicit X11KeyboardMapping(xcb_connection_t* connection);

    // The first key that gives `keySym`, looked for as Xlib does; 0 for none.
    xcb_keycode_t keyFor(xcb_keysym_t keySym) const;

private:
    struct Free {
        void operator()(xcb_key_symbols_t* symbols) const { xcb_key_symbols_free(symbols); }
    };
    std::unique_ptr<xcb_key_symbols_t, Free> symbols_;
};

} // namespace velquin
