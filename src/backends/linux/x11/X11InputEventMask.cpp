#include "backends/linux/x11/X11InputEventMask.h"

#include <xcb/xinput.h>

namespace velquin {

xcb_void_cookie_t selectMasterDeviceEvents(xcb_connection_t* connection, xcb_window_t window,
                                           std::uint32_t mask) {
    // The request's mask follows its head: one 32-bit word holds every event chosen here.
    struct {
        xcb_input_event_mask_t head;
        std::uint32_t bits;
    } chosen{};
    chosen.head.deviceid = XCB_INPUT_DEVICE_ALL_MASTER;
    chosen.head.mask_len = 1;
    chosen.bits = mask;
    return xcb_input_xi_select_events_checked(connection, window, 1, &chosen.head);
}

} // namespace velquin
