#pragma once

#include "TestDesktop.h"

#include <string>

// Xlib's own declaration; its header would bring macros that clash with the tests' names.
typedef struct _XDisplay Display;

namespace velquin {

// An X client that is not on the accessibility bus and never answers: it shows a window on top
// of the others, takes the PRIMARY selection with it, and reads none of its events.
class SilentSelectionOwner {
public:
    SilentSelectionOwner(const TestDisplay& display, const std::string& title, int x, int y);
    ~SilentSelectionOwner();
    SilentSelectionOwner(const SilentSelectionOwner&) = delete;
    SilentSelectionOwner& operator=(const SilentSelectionOwner&) = delete;

    // Puts the window on top again: the applications of the desktop may map theirs later.
    void raise();

    // A process that does not exist, so no application on the bus has it.
    static constexpr unsigned long pid = 4194304;

private:
    Display* display_;
    unsigned long window_;
};

} // namespace velquin
