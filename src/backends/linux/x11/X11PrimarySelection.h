#pragma once

#include "backends/linux/x11/XcbConnection.h"

#include <chrono>
#include <optional>
#include <string>

namespace velquin {

// Whether the two windows were made by the same X client: the server hands each client its own
// range of window ids.
bool sameClient(xcb_connection_t* connection, xcb_window_t a, xcb_window_t b);

// The text of the PRIMARY selection (UTF8_STRING, else STRING, in UTF-8) when its owner is a
// window of the same client as `window`; absent when another client owns it, nobody does, or the
// owner did not answer within `wait`. Never blocks longer than `wait`, and sends no key.
std::optional<std::string> primarySelectionOfClient(const XcbConnection& x11, xcb_window_t window,
                                                    std::chrono::milliseconds wait);

} // namespace velquin
