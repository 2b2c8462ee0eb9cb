#include "FocusHolder.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace velquin {
namespace {

// Generous: a shared CI machine running sanitized tests side by side can be slow to answer.
template <typename Condition> bool waitFor(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

} // namespace

FocusHolder::FocusHolder(const std::string& displayName)
    : display_(XOpenDisplay(displayName.c_str())) {
    if (!display_) {
        throw std::runtime_error("cannot open the test display");
    }
    const int screen = DefaultScreen(display_);
    window_ = XCreateSimpleWindow(display_, RootWindow(display_, screen), 600, 500, 300, 200, 0,
                                  BlackPixel(display_, screen), WhitePixel(display_, screen));
    XStoreName(display_, window_, "focus holder");
    // Asked again until it shows, like the activation below: a window manager that has just
    // started may miss the first request.
    int checks = 0;
    const bool mapped = waitFor([&] {
        if (checks++ % 50 == 0) {
            XMapRaised(display_, window_);
            XSync(display_, False);
        }
        return isViewable(window_);
    });
    if (!mapped) {
        throw std::runtime_error("the focus holder was not mapped");
    }
    // Through the window manager, as a desktop activates an application: focus set behind its
    // back would be dropped by it at the next window it manages.
    XEvent activate{};
    activate.xclient.type = ClientMessage;
    activate.xclient.window = window_;
    activate.xclient.message_type = XInternAtom(display_, "_NET_ACTIVE_WINDOW", False);
    activate.xclient.format = 32;
    activate.xclient.data.l[0] = 2; // from a pager: honoured at once
    activate.xclient.data.l[1] = CurrentTime;
    // Asked again until it holds: a window manager that has just started may miss the first.
    const bool focused = waitFor([&] {
        XSendEvent(display_, RootWindow(display_, screen), False,
                   SubstructureRedirectMask | SubstructureNotifyMask, &activate);
        XSync(display_, False);
        return hasFocus();
    });
    if (!focused) {
        throw std::runtime_error("the focus holder did not get the focus");
    }
}

FocusHolder::~FocusHolder() {
    XDestroyWindow(display_, window_);
    XCloseDisplay(display_);
}

bool FocusHolder::hasFocus() const {
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display_, &focus, &revert);
    return focus == window_;
}

bool FocusHolder::isViewable(unsigned long window) const {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display_, window, &attributes) &&
           attributes.map_state == IsViewable;
}

FocusHolder::Frame FocusHolder::frameOf(unsigned long window) const {
    XWindowAttributes attributes;
    Window child = 0;
    Frame frame;
    if (XGetWindowAttributes(display_, window, &attributes)) {
        XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &frame.x,
                              &frame.y, &child);
        frame.width = attributes.width;
        frame.height = attributes.height;
    }
    return frame;
}

void FocusHolder::movePointerTo(int x, int y) const {
    XTestFakeMotionEvent(display_, DefaultScreen(display_), x, y, CurrentTime);
    XSync(display_, False);
}

void FocusHolder::clickAt(int x, int y) const {
    movePointerTo(x, y);
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XSync(display_, False);
}

} // namespace velquin
