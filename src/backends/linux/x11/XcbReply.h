#pragma once

#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace velquin {

// Owns a reply or event from xcb, which hands them out allocated with malloc.
struct XcbFree {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply> using XcbReply = std::unique_ptr<Reply, XcbFree>;

// The reply to `cookie`, null on an error. The error is dropped here: left to the event queue,
// it would pile up on a connection nobody reads events from. A window that went away between
// two requests is such an error, and expected.
template <typename Reply, typename Cookie>
XcbReply<Reply> replyTo(xcb_connection_t* connection, Cookie cookie,
                        Reply* (*fetch)(xcb_connection_t*, Cookie, xcb_generic_error_t**)) {
    xcb_generic_error_t* error = nullptr;
    XcbReply<Reply> reply(fetch(connection, cookie, &error));
    std::free(error);
    return reply;
}

} // namespace velquin
