// velquin_clipboard_manager FD: a clipboard manager as desktops run one. It owns
// CLIPBOARD_MANAGER; asked to convert it to SAVE_TARGETS by the CLIPBOARD's owner, it copies
// every format that owner offers and takes the CLIPBOARD with them. Says "ready" on FD once it
// owns CLIPBOARD_MANAGER; runs until it is ended.
#include <QAbstractNativeEventFilter>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace {

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const auto cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The selection protocol's own targets, which the owner answers itself.
bool isProtocolTarget(const QString& format) {
    return format == "TARGETS" || format == "MULTIPLE" || format == "TIMESTAMP" ||
           format == "SAVE_TARGETS";
}

class ClipboardManager final : public QAbstractNativeEventFilter {
public:
    explicit ClipboardManager(xcb_connection_t* connection)
        : connection_(connection)
        , manager_(atom(connection, "CLIPBOARD_MANAGER"))
        , saveTargets_(atom(connection, "SAVE_TARGETS")) {}

    bool takeManagerSelection() {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        window_ = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_set_selection_owner(connection_, window_, manager_, XCB_CURRENT_TIME);
        std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
            xcb_get_selection_owner_reply(connection_,
                                          xcb_get_selection_owner(connection_, manager_), nullptr),
            &std::free);
        return owner && owner->owner == window_;
    }

    bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override {
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_SELECTION_REQUEST) {
            return false;
        }
        const auto request = *reinterpret_cast<const xcb_selection_request_event_t*>(event);
        if (request.selection != manager_) {
            return false;
        }
        // Reading the owner's formats waits for its answers: not inside Qt's event handling.
        QTimer::singleShot(0, [this, request] { answer(request); });
        return true;
    }

private:
    void answer(const xcb_selection_request_event_t& request) {
        bool saved = false;
        if (request.target == saveTargets_) {
            auto* clipboard = QGuiApplication::clipboard();
            auto copy = std::make_unique<QMimeData>();
            if (const auto* theirs = clipboard->mimeData(QClipboard::Clipboard)) {
                for (const auto& format : theirs->formats()) {
                    if (!isProtocolTarget(format)) {
                        copy->setData(format, theirs->data(format));
                    }
                }
            }
            saved = !copy->formats().isEmpty();
            if (saved) {
                clipboard->setMimeData(copy.release(), QClipboard::Clipboard);
            }
        }
        xcb_selection_notify_event_t notify{};
        notify.response_type = XCB_SELECTION_NOTIFY;
        notify.time = request.time;
        notify.requestor = request.requestor;
        notify.selection = request.selection;
        notify.target = request.target;
        notify.property = saved ? request.property : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
        xcb_send_event(connection_, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&notify));
        xcb_flush(connection_);
    }

    xcb_connection_t* connection_;
    xcb_atom_t manager_;
    xcb_atom_t saveTargets_;
    xcb_window_t window_ = XCB_WINDOW_NONE;
};

} // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (argc != 2 || x11 == nullptr) {
        return 2;
    }
    ClipboardManager manager(x11->connection());
    if (!manager.takeManagerSelection()) {
        return 1;
    }
    QCoreApplication::instance()->installNativeEventFilter(&manager);
    FILE* ready = fdopen(std::atoi(argv[1]), "w");
    if (ready == nullptr) {
        return 1;
    }
    std::fputs("ready\n", ready);
    std::fclose(ready);
    return QGuiApplication::exec();
}
