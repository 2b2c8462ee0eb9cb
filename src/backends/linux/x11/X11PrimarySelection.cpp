#include "X11PrimarySelection.h"

#include "X11Connection.h"
#include "platform/services/Text.h"

#include <X11/Xatom.h>
#include <X11/Xlib-xcb.h>
#include <memory>
#include <poll.h>
#include <xcb/xcb.h>

namespace velquin {
namespace {

using Clock = std::chrono::steady_clock;

// A selection larger than this (in 32-bit units) is not text anyone means to translate.
constexpr long maximumSelectionWords = 1 << 18;

struct XFreeDeleter {
    void operator()(unsigned char* data) const { XFree(data); }
};

// A window of our own that the owner delivers the text to, gone when the read ends.
class Requestor {
public:
    explicit Requestor(Display* display)
        : display_(display)
        , window_(XCreateWindow(display, DefaultRootWindow(display), -1, -1, 1, 1, 0, 0, InputOnly,
                                CopyFromParent, 0, nullptr)) {}
    ~Requestor() { XDestroyWindow(display_, window_); }
    Requestor(const Requestor&) = delete;
    Requestor& operator=(const Requestor&) = delete;

    Window get() const { return window_; }

private:
    Display* display_;
    Window window_;
};

std::optional<XSelectionEvent> awaitNotification(Display* display, Window requestor,
                                                 Clock::time_point deadline) {
    XFlush(display);
    for (;;) {
        XEvent event{};
        if (XCheckTypedWindowEvent(display, requestor, SelectionNotify, &event) != 0) {
            return event.xselection;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return std::nullopt;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        if (poll(&connection, 1, static_cast<int>(left.count())) < 0) {
            return std::nullopt;
        }
    }
}

std::optional<std::string> takeText(Display* display, Window requestor, Atom property,
                                    Atom target) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    const bool read = XGetWindowProperty(display, requestor, property, 0, maximumSelectionWords,
                                         True, AnyPropertyType, &actualType, &format, &count,
                                         &remaining, &data) == Success;
    const std::unique_ptr<unsigned char, XFreeDeleter> holder(data);
    // INCR (a transfer in pieces) is only used for selections far larger than a phrase.
    if (!read || actualType != target || format != 8 || data == nullptr) {
        return std::nullopt;
    }
    const auto* bytes = reinterpret_cast<const char*>(data);
    if (target == XA_STRING) {
        // Latin-1: each byte is the code point of the same number.
        std::u16string latin1;
        for (unsigned long index = 0; index < count; ++index) {
            latin1.push_back(static_cast<unsigned char>(bytes[index]));
        }
        return toUtf8(latin1);
    }
    return std::string(bytes, count);
}

} // namespace

bool sameClient(Display* display, Window a, Window b) {
    const auto mask = xcb_get_setup(XGetXCBConnection(display))->resource_id_mask;
    return (a & ~static_cast<Window>(mask)) == (b & ~static_cast<Window>(mask));
}

std::optional<std::string> primarySelectionOfClient(Display* display, Window window,
                                                    std::chrono::milliseconds wait) {
    if (display == nullptr) {
        return std::nullopt;
    }
    X11ErrorTrap trap(display);
    const Window owner = XGetSelectionOwner(display, XA_PRIMARY);
    if (owner == None || !sameClient(display, owner, window)) {
        return std::nullopt;
    }
    const auto deadline = Clock::now() + wait;
    const Requestor requestor(display);
    const Atom property = XInternAtom(display, "VELQUIN_PRIMARY", False);
    for (const Atom target : {XInternAtom(display, "UTF8_STRING", False), XA_STRING}) {
        XConvertSelection(display, XA_PRIMARY, target, property, requestor.get(), CurrentTime);
        const auto notification = awaitNotification(display, requestor.get(), deadline);
        if (!notification) {
            return std::nullopt;
        }
        if (notification->property != None) {
            return takeText(display, requestor.get(), notification->property, target);
        }
    }
    return std::nullopt;
}

} // namespace velquin
