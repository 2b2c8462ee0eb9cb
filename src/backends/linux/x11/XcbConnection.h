#pragma once

#include <map>
#include <mutex>
#include <string>
#include <xcb/xcb.h>

namespace velquin {

// A connection of its own to the X server, closed when it goes, with the atoms it has interned.
class XcbConnection {
public:
    // Empty: the display that DISPLAY names.
    explicit XcbConnection(const std::string& displayName);
    ~XcbConnection();
    XcbConnection(const XcbConnection&) = delete;
    XcbConnection& operator=(const XcbConnection&) = delete;

    // Null when the display could not be opened or the connection has broken since.
    xcb_connection_t* get() const;
    // The root window of the display's screen; XCB_NONE when it names none.
    xcb_window_t root() const { return root_; }
    // The atom of `name`, asked of the server once; XCB_ATOM_NONE on an error.
    xcb_atom_t atom(const std::string& name) const;

private:
    xcb_connection_t* connection_;
    xcb_window_t root_ = XCB_NONE;
    mutable std::mutex atomsLock_;
    mutable std::map<std::string, xcb_atom_t> atoms_;
};

} // namespace velquin
