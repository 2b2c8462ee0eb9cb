#include "backends/linux/x11/XcbConnection.h"

#include "backends/linux/x11/X11Windows.h"

namespace velquin {

XcbConnection::XcbConnection(const std::string& displayName) {
    int screenNumber = 0;
    connection_ = xcb_connect(displayName.empty() ? nullptr : displayName.c_str(), &screenNumber);
    if (xcb_connection_has_error(connection_) != 0) {
        return;
    }
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    for (int index = 0; index < screenNumber && screens.rem > 0; ++index) {
        xcb_screen_next(&screens);
    }
    if (screens.rem > 0) {
        root_ = screens.data->root;
    }
}

XcbConnection::~XcbConnection() {
    xcb_disconnect(connection_);
}

xcb_connection_t* XcbConnection::get() const {
    return xcb_connection_has_error(connection_) == 0 ? connection_ : nullptr;
}

xcb_atom_t XcbConnection::atom(const std::string& name) const {
    const std::lock_guard lock(atomsLock_);
    const auto known = atoms_.find(name);
    if (known != atoms_.end()) {
        return known->second;
    }
    xcb_connection_t* connection = get();
    const xcb_atom_t atom =
        connection != nullptr ? internAtom(connection, name.c_str()) : xcb_atom_t{XCB_ATOM_NONE};
    // A failed look-up is asked again next time.
    if (atom != XCB_ATOM_NONE) {
        atoms_.emplace(name, atom);
    }
    return atom;
}

} // namespace velquin
