#pragma once

#include <xcb/xcb.h>

namespace velquin {

// Asks XKB to send a held key's repeats as presses alone, without the release before each, on
// this connection; nothing changes on a server without XKB.
void detectAutoRepeat(xcb_connection_t* connection);

} // namespace velquin
