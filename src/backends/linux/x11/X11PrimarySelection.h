#pragma once

#include <X11/Xlib.h>
#include <chrono>
#include <optional>
#include <string>

namespace velquin {

// Whether the two windows were made by the same X client: the server hands each client its own
// range of window ids.
bool sameClient(Display* display, Window a, Window b);

// The text of the PRIMARY selection (UTF8_STRING, else STRING, in UTF-8) when its owner is a
// window of the same client as `window`; absent when another client owns it, nobody does, or the
// owner did not answer within `wait`. Never blocks longer than `wait`, and sends no key.
std::optional<std::string> primarySelectionOfClient(Display* display, Window window,
                                                    std::chrono::milliseconds wait);

} // namespace velquin
