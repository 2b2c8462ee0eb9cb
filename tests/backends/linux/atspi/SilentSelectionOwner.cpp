#include "SilentSelectionOwner.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace velquin {

SilentSelectionOwner::SilentSelectionOwner(const TestDisplay& display, const std::string& title,
                                           int x, int y)
    : display_(XOpenDisplay(display.name().c_str()))
    , window_(XCreateSimpleWindow(display_, DefaultRootWindow(display_), x, y, 200, 100, 0, 0, 0)) {
    const Window window = window_;
    unsigned long process = pid;
    XChangeProperty(display_, window, XInternAtom(display_, "_NET_WM_PID", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<unsigned char*>(&process), 1);
    XStoreName(display_, window, title.c_str());
    XMapRaised(display_, window);
    XSetSelectionOwner(display_, XA_PRIMARY, window, CurrentTime);
    XSync(display_, False);
}

void SilentSelectionOwner::raise() {
    XRaiseWindow(display_, window_);
    XSync(display_, False);
}

SilentSelectionOwner::~SilentSelectionOwner() {
    XCloseDisplay(display_);
}

} // namespace velquin
