#include "backends/linux/x11/X11DetectableAutoRepeat.h"

#include "backends/linux/x11/XcbReply.h"

// xcb's XKB header names a member `explicit`, which C++ reserves: renamed while it is read.
#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wkeyword-macro"
#endif
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#ifdef __clang__
#pragma clang diagnostic pop
#endif

namespace velquin {

void detectAutoRepeat(xcb_connection_t* connection) {
    const xcb_query_extension_reply_t* xkb = xcb_get_extension_data(connection, &xcb_xkb_id);
    if (xkb == nullptr || xkb->present == 0) {
        return;
    }
    const auto used = replyTo(
        connection, xcb_xkb_use_extension(connection, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION),
        xcb_xkb_use_extension_reply);
    if (!used || used->supported == 0) {
        return;
    }
    replyTo(connection,
            xcb_xkb_per_client_flags(connection, XCB_XKB_ID_USE_CORE_KBD,
                                     XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT,
                                     XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT, 0, 0, 0),
            xcb_xkb_per_client_flags_reply);
}

} // namespace velquin
