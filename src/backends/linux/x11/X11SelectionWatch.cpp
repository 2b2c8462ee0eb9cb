#include "backends/linux/desktop/X11SelectionWatch.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

namespace velquin {

std::unique_ptr<X11SelectionWatch> X11SelectionWatch::open(const std::string& displayName,
                                                           const std::string& selection) {
    Display* display = XOpenDisplay(displayName.empty() ? nullptr : displayName.c_str());
    if (display == nullptr) {
        return nullptr;
    }
    int eventBase = 0;
    int errorBase = 0;
    if (!XFixesQueryExtension(display, &eventBase, &errorBase)) {
        XCloseDisplay(display);
        return nullptr;
    }
    XFixesSelectSelectionInput(
        display, DefaultRootWindow(display), XInternAtom(display, selection.c_str(), False),
        XFixesSetSelectionOwnerNotifyMask | XFixesSelectionWindowDestroyNotifyMask |
            XFixesSelectionClientCloseNotifyMask);
    XSync(display, False);
    return std::unique_ptr<X11SelectionWatch>(new X11SelectionWatch(display, eventBase));
}

X11SelectionWatch::~X11SelectionWatch() {
    XCloseDisplay(display_);
}

std::int64_t X11SelectionWatch::changes() {
    XSync(display_, False);
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type == eventBase_ + XFixesSelectionNotify) {
            ++changes_;
        }
    }
    return changes_;
}

} // namespace velquin
