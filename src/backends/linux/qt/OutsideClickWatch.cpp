#include "backends/linux/qt/OutsideClickWatch.h"

#include "backends/linux/x11/X11InputEventMask.h"
#include "backends/linux/x11/XcbConnection.h"
#include "backends/linux/x11/XcbReply.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

// Xlib's macros (None, Bool, Status, ...) must come after every Qt header.
#include <X11/Xlib.h>
#include <xcb/xinput.h>

namespace velquin {

struct OutsideClickWatch::Connection {
    explicit Connection(const std::string& displayName)
        : x11(displayName) {}
    XcbConnection x11;
    std::uint8_t xinputOpcode = 0;
};

namespace {

// The display Qt itself uses, which may not be $DISPLAY (the -display option).
std::string qtDisplayName() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 && x11->display() ? DisplayString(x11->display()) : std::string();
}

} // namespace

OutsideClickWatch::OutsideClickWatch() {
    auto connection = std::make_unique<Connection>(qtDisplayName());
    xcb_connection_t* x11 = connection->x11.get();
    if (x11 == nullptr) {
        return;
    }
    const xcb_query_extension_reply_t* input = xcb_get_extension_data(x11, &xcb_input_id);
    if (input == nullptr || input->present == 0 ||
        !replyTo(x11, xcb_input_xi_query_version(x11, 2, 0), xcb_input_xi_query_version_reply)) {
        return;
    }
    connection->xinputOpcode = input->major_opcode;
    connection_ = std::move(connection);
    notifier_ =
        std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(x11), QSocketNotifier::Read);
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
    xcb_connection_t* x11 = connection_ ? connection_->x11.get() : nullptr;
    if (x11 == nullptr) {
        return;
    }
    // Its answer is not awaited: refused, the watch hears no press, and nothing else changes.
    const auto selected = selectMasterDeviceEvents(
        x11, connection_->x11.root(), listening ? XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS : 0);
    xcb_discard_reply(x11, selected.sequence);
    xcb_flush(x11);
}

void OutsideClickWatch::readEvents() {
    xcb_connection_t* x11 = connection_->x11.get();
    bool pressed = false;
    while (const XcbReply<xcb_generic_event_t> event{x11 ? xcb_poll_for_event(x11) : nullptr}) {
        const auto* generic = reinterpret_cast<const xcb_ge_generic_event_t*>(event.get());
        if ((event->response_type & 0x7f) != XCB_GE_GENERIC ||
            generic->extension != connection_->xinputOpcode ||
            generic->event_type != XCB_INPUT_RAW_BUTTON_PRESS) {
            continue;
        }
        const auto button =
            reinterpret_cast<const xcb_input_raw_button_press_event_t*>(event.get())->detail;
        // 4 to 7 are the wheel's steps, which do not dismiss.
        pressed = pressed || (button >= 1 && button <= 3);
    }
    // After draining: the handler may stop the watch.
    if (pressed && onPress_) {
        const auto onPress = onPress_;
        onPress();
    }
}

} // namespace velquin
