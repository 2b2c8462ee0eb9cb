#include "backends/linux/ui/OutsideClickWatch.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

// Xlib's macros (None, Bool, Status, ...) must come after every Qt header.
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

namespace velquin {

struct OutsideClickWatch::Connection {
    Display* display = nullptr;
    int xinputOpcode = 0;
    ~Connection() {
        if (display) {
            XCloseDisplay(display);
        }
    }
};

namespace {

// The display Qt itself uses, which may not be $DISPLAY (the -display option).
const char* qtDisplayName() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 && x11->display() ? DisplayString(x11->display()) : nullptr;
}

} // namespace

OutsideClickWatch::OutsideClickWatch() {
    auto connection = std::make_unique<Connection>();
    connection->display = XOpenDisplay(qtDisplayName());
    if (!connection->display) {
        return;
    }
    int event = 0;
    int error = 0;
    int major = 2;
    int minor = 0;
    if (!XQueryExtension(connection->display, "XInputExtension", &connection->xinputOpcode, &event,
                         &error) ||
        XIQueryVersion(connection->display, &major, &minor) != Success) {
        return;
    }
    connection_ = std::move(connection);
    notifier_ = std::make_unique<QSocketNotifier>(ConnectionNumber(connection_->display),
                                                  QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                     [this] { readEvents(); });
}

OutsideClickWatch::~OutsideClickWatch() = default;

void OutsideClickWatch::start(const void* owner, std::function<void()> onPress) {
    owner_ = owner;
    onPress_ = std::move(onPress);
    select(true);
}

void OutsideClickWatch::stop(const void* owner) {
    if (owner != owner_) {
        return;
    }
    owner_ = nullptr;
    onPress_ = nullptr;
    select(false);
}

void OutsideClickWatch::select(bool listening) {
    if (!connection_) {
        return;
    }
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    if (listening) {
        XISetMask(bits, XI_RawButtonPress);
    }
    XIEventMask mask{XIAllMasterDevices, static_cast<int>(sizeof(bits)), bits};
    Display* display = connection_->display;
    XISelectEvents(display, DefaultRootWindow(display), &mask, 1);
    XFlush(display);
}

void OutsideClickWatch::readEvents() {
    Display* display = connection_->display;
    bool pressed = false;
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        XGenericEventCookie* cookie = &event.xcookie;
        if (cookie->type != GenericEvent || cookie->extension != connection_->xinputOpcode ||
            !XGetEventData(display, cookie)) {
            continue;
        }
        if (cookie->evtype == XI_RawButtonPress) {
            const int button = static_cast<XIRawEvent*>(cookie->data)->detail;
            // 4 to 7 are the wheel's steps, which do not dismiss.
            pressed = pressed || (button >= 1 && button <= 3);
        }
        XFreeEventData(display, cookie);
    }
    // After draining: the handler may stop the watch.
    if (pressed && onPress_) {
        const auto onPress = onPress_;
        onPress();
    }
}

} // namespace velquin
