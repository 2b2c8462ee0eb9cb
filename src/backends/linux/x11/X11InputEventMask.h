#pragma once

#include <cstdint>
#include <xcb/xcb.h>

namespace velquin {

// Chooses the XInput 2 events in `mask` (XCB_INPUT_XI_EVENT_MASK_...; 0 for none) of every master
// device on `window`. Checked: xcb_request_check on the cookie tells of a refusal.
xcb_void_cookie_t selectMasterDeviceEvents(xcb_connection_t* connection, xcb_window_t window,
                                           std::uint32_t mask);

} // namespace velquin
