#pragma once

#include <X11/Xlib.h>
#include <string>

namespace velquin {

// A connection of its own to the X server, closed when it goes; get() is null when the display
// could not be opened.
class X11Connection {
public:
    // Empty: the display that DISPLAY names.
    explicit X11Connection(const std::string& displayName);
    ~X11Connection();
    X11Connection(const X11Connection&) = delete;
    X11Connection& operator=(const X11Connection&) = delete;

    Display* get() const { return display_; }

private:
    Display* display_;
};

// While it lives, X errors on `display` (a window that went away between two requests) are
// ignored instead of ending the process; errors on other connections go to the handler before.
class X11ErrorTrap {
public:
    explicit X11ErrorTrap(Display* display);
    ~X11ErrorTrap();
    X11ErrorTrap(const X11ErrorTrap&) = delete;
    X11ErrorTrap& operator=(const X11ErrorTrap&) = delete;

private:
    Display* display_;
    Display* outerDisplay_;
    int (*outerHandler_)(Display*, XErrorEvent*);
};

} // namespace velquin
