#include "X11Connection.h"

namespace velquin {
namespace {

Display* trappedDisplay = nullptr;
int (*handlerBefore)(Display*, XErrorEvent*) = nullptr;

int ignoreTrappedErrors(Display* display, XErrorEvent* error) {
    if (display == trappedDisplay || handlerBefore == nullptr) {
        return 0;
    }
    return handlerBefore(display, error);
}

} // namespace

X11Connection::X11Connection(const std::string& displayName)
    : display_(XOpenDisplay(displayName.empty() ? nullptr : displayName.c_str())) {}

X11Connection::~X11Connection() {
    if (display_ != nullptr) {
        XCloseDisplay(display_);
    }
}

X11ErrorTrap::X11ErrorTrap(Display* display)
    : display_(display)
    , outerDisplay_(trappedDisplay)
    , outerHandler_(XSetErrorHandler(ignoreTrappedErrors)) {
    if (outerHandler_ != ignoreTrappedErrors) {
        handlerBefore = outerHandler_;
    }
    trappedDisplay = display;
}

X11ErrorTrap::~X11ErrorTrap() {
    XSync(display_, False);
    trappedDisplay = outerDisplay_;
    XSetErrorHandler(outerHandler_);
}

} // namespace velquin
