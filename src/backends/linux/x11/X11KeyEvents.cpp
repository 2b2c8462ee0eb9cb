#include "backends/linux/x11/X11KeyEvents.h"

#include "backends/linux/x11/PostedKeysMarker.h"
#include "backends/linux/x11/X11InputEventMask.h"
#include "backends/linux/x11/X11Windows.h"
#include "backends/linux/x11/XcbConnection.h"
#include "backends/linux/x11/XcbReply.h"

#include <QSocketNotifier>
#include <X11/Xlib.h>
#include <cstdlib>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xinput.h>

namespace velquin {
namespace {

std::uint32_t keySymNamed(const std::string& name) {
    if (name.empty()) {
        return 0;
    }
    return static_cast<std::uint32_t>(XStringToKeysym(name.c_str()));
}

} // namespace

template <typename Handler> class X11KeyEvents::Monitor final : public EventMonitor {
public:
    using List = std::list<Handler>;
    Monitor(X11KeyEvents& owner, List& handlers, typename List::iterator handler)
        : owner_(owner)
        , handlers_(handlers)
        , handler_(handler) {}
    ~Monitor() override { owner_.remove(handlers_, handler_); }

private:
    X11KeyEvents& owner_;
    List& handlers_;
    typename List::iterator handler_;
};

class X11KeyEvents::Connection {
public:
    // Empty, with a log line, when the display cannot be reached or lacks XInput 2.2.
    static std::unique_ptr<Connection> open(X11KeyEvents& owner);
    ~Connection() {
        // This may run inside the notifier's own signal: let the event loop delete it.
        if (notifier_) {
            notifier_->setEnabled(false);
            QObject::disconnect(notifier_.get(), nullptr, nullptr, nullptr);
            notifier_.release()->deleteLater();
        }
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

private:
    Connection(X11KeyEvents& owner, std::unique_ptr<XcbConnection> x11)
        : owner_(owner)
        , x11_(std::move(x11))
        , connection_(x11_->get())
        , root_(x11_->root())
        , tracker_(owner.fnKeySym_) {}

    bool setUp();
    void loadKeyboardMap();
    void loadPressedKeys();
    void readEvents();
    void handle(const xcb_generic_event_t& event);

    X11KeyEvents& owner_;
    std::unique_ptr<XcbConnection> x11_;
    // Kept after the connection breaks, to see that it has.
    xcb_connection_t* connection_;
    xcb_window_t root_;
    std::uint8_t inputOpcode_ = 0;
    xcb_atom_t netWmPid_ = XCB_NONE;
    xcb_atom_t postedKeysMarker_ = XCB_NONE;
    // Between the marker's set and delete, keys are Velquin's own posting, not the user's.
    bool ownKeysPosting_ = false;
    ModifierKeyTracker tracker_;
    // The keysym of each keycode at its first level, for the raw transitions.
    std::vector<std::uint32_t> keySyms_;
    std::unique_ptr<QSocketNotifier> notifier_;
    bool lost_ = false;
};

std::unique_ptr<X11KeyEvents::Connection> X11KeyEvents::Connection::open(X11KeyEvents& owner) {
    auto x11 = std::make_unique<XcbConnection>(owner.displayName_);
    if (x11->get() == nullptr) {
        owner.log_.write(
            "Cannot open the X display " +
            (owner.displayName_.empty() ? std::string("that DISPLAY names") : owner.displayName_) +
            " to listen to modifier keys");
        return nullptr;
    }
    if (x11->root() == XCB_NONE) {
        owner.log_.write("The X display has no screen to listen to modifier keys on");
        return nullptr;
    }
    std::unique_ptr<Connection> result(new Connection(owner, std::move(x11)));
    if (!result->setUp()) {
        return nullptr;
    }
    return result;
}

bool X11KeyEvents::Connection::setUp() {
    const xcb_query_extension_reply_t* input = xcb_get_extension_data(connection_, &xcb_input_id);
    const XcbReply<xcb_input_xi_query_version_reply_t> version(
        input != nullptr && input->present != 0
            ? xcb_input_xi_query_version_reply(
                  connection_, xcb_input_xi_query_version(connection_, 2, 2), nullptr)
            : nullptr);
    if (!version || version->major_version < 2 ||
        (version->major_version == 2 && version->minor_version < 2)) {
        owner_.log_.write("The X server lacks XInput 2.2: cannot listen to modifier keys");
        return false;
    }
    inputOpcode_ = input->major_opcode;

    const XcbReply<xcb_generic_error_t> refused(xcb_request_check(
        connection_, selectMasterDeviceEvents(connection_, root_,
                                              XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS |
                                                  XCB_INPUT_XI_EVENT_MASK_RAW_KEY_RELEASE)));
    if (refused) {
        owner_.log_.write("The X server refused raw key events (error " +
                          std::to_string(refused->error_code) + ")");
        return false;
    }

    netWmPid_ = internAtom(connection_, "_NET_WM_PID");
    postedKeysMarker_ = internAtom(connection_, postedKeysMarkerAtom);
    const std::uint32_t rootEvents = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &rootEvents);

    loadKeyboardMap();
    loadPressedKeys();
    notifier_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection_),
                                                  QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { readEvents(); });
    // Replies above may have queued events already; the socket will not signal those.
    readEvents();
    return true;
}

void X11KeyEvents::Connection::loadKeyboardMap() {
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    const auto first = setup->min_keycode;
    const auto count = static_cast<std::uint8_t>(setup->max_keycode - first + 1);
    const XcbReply<xcb_get_keyboard_mapping_reply_t> mapping(xcb_get_keyboard_mapping_reply(
        connection_, xcb_get_keyboard_mapping(connection_, first, count), nullptr));
    std::vector<std::uint32_t> keySyms(ModifierKeyTracker::keycodeCount, 0);
    if (mapping && mapping->keysyms_per_keycode > 0) {
        const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping.get());
        const int length = xcb_get_keyboard_mapping_keysyms_length(mapping.get());
        for (int index = 0; index < count; ++index) {
            const int at = index * mapping->keysyms_per_keycode;
            if (at < length) {
                keySyms[static_cast<std::size_t>(first + index)] = symbols[at];
            }
        }
    }
    keySyms_ = keySyms;
    tracker_.setKeyboardMap(std::move(keySyms));
}

void X11KeyEvents::Connection::loadPressedKeys() {
    const XcbReply<xcb_query_keymap_reply_t> keymap(
        xcb_query_keymap_reply(connection_, xcb_query_keymap(connection_), nullptr));
    std::bitset<ModifierKeyTracker::keycodeCount> pressed;
    if (keymap) {
        for (std::size_t keycode = 0; keycode < pressed.size(); ++keycode) {
            pressed[keycode] = ((keymap->keys[keycode / 8] >> (keycode % 8)) & 1) != 0;
        }
    }
    tracker_.setPressedKeys(pressed);
}

void X11KeyEvents::Connection::readEvents() {
    ++owner_.deliveryDepth_;
    while (const XcbReply<xcb_generic_event_t> event{xcb_poll_for_event(connection_)}) {
        handle(*event);
    }
    if (!lost_ && xcb_connection_has_error(connection_) != 0) {
        lost_ = true;
        notifier_->setEnabled(false);
        owner_.log_.write("Lost the X connection that listens to modifier keys");
    }
    --owner_.deliveryDepth_;
    owner_.closeIfUnused();
}

void X11KeyEvents::Connection::handle(const xcb_generic_event_t& event) {
    const auto type = event.response_type & 0x7f;
    if (type == XCB_MAPPING_NOTIFY) {
        if (reinterpret_cast<const xcb_mapping_notify_event_t&>(event).request ==
            XCB_MAPPING_KEYBOARD) {
            loadKeyboardMap();
        }
        return;
    }
    if (type == XCB_PROPERTY_NOTIFY) {
        const auto& property = reinterpret_cast<const xcb_property_notify_event_t&>(event);
        if (property.atom == postedKeysMarker_) {
            ownKeysPosting_ = property.state == XCB_PROPERTY_NEW_VALUE;
        }
        return;
    }
    // Errors of the focus queries land here too; those count as "not ours" already.
    if (type != XCB_GE_GENERIC || ownKeysPosting_) {
        return;
    }
    const auto& generic = reinterpret_cast<const xcb_ge_generic_event_t&>(event);
    if (generic.extension != inputOpcode_) {
        return;
    }
    const auto& raw = reinterpret_cast<const xcb_input_raw_key_press_event_t&>(event);
    const bool pressed = generic.event_type == XCB_INPUT_RAW_KEY_PRESS;
    if (!pressed && generic.event_type != XCB_INPUT_RAW_KEY_RELEASE) {
        return;
    }
    const auto change = pressed ? tracker_.press(raw.detail) : tracker_.release(raw.detail);
    const bool listened = !owner_.transitions_.empty();
    if (!change && !listened) {
        return;
    }
    const bool local =
        inputFocusBelongsTo(connection_, netWmPid_, static_cast<std::uint32_t>(getpid()));
    if (listened) {
        const auto keySym = raw.detail < keySyms_.size() ? keySyms_[raw.detail] : 0;
        owner_.deliver(KeyTransition{raw.detail, keySym, pressed, local});
    }
    if (change) {
        owner_.deliver(*change, local);
    }
}

X11KeyEvents::X11KeyEvents(Log& log, std::string displayName, const std::string& fnKey)
    : log_(log)
    , displayName_(std::move(displayName))
    , fnKeySym_(keySymNamed(fnKey)) {
    if (!fnKey.empty() && fnKeySym_ == 0) {
        log_.write("The fn key setting " + fnKey + " names no X keysym; no key stands in for fn");
    }
}

X11KeyEvents::~X11KeyEvents() = default;

bool X11KeyEvents::connect() {
    if (!connection_) {
        connection_ = Connection::open(*this);
    }
    return connection_ != nullptr;
}

std::unique_ptr<EventMonitor> X11KeyEvents::add(Handlers& handlers, FlagsChangedHandler handler) {
    if (!connect()) {
        return nullptr;
    }
    handlers.push_back(std::move(handler));
    return std::make_unique<Monitor<FlagsChangedHandler>>(*this, handlers,
                                                          std::prev(handlers.end()));
}

std::unique_ptr<EventMonitor> X11KeyEvents::addKeyTransitionListener(KeyTransitionHandler handler) {
    if (!connect()) {
        return nullptr;
    }
    transitions_.push_back(std::move(handler));
    return std::make_unique<Monitor<KeyTransitionHandler>>(*this, transitions_,
                                                           std::prev(transitions_.end()));
}

template <typename Handler>
void X11KeyEvents::remove(std::list<Handler>& handlers,
                          typename std::list<Handler>::iterator handler) {
    handlers.erase(handler);
    closeIfUnused();
}

bool X11KeyEvents::unused() const {
    return global_.empty() && local_.empty() && transitions_.empty();
}

void X11KeyEvents::closeIfUnused() {
    if (deliveryDepth_ == 0 && unused()) {
        connection_.reset();
    }
}

std::unique_ptr<EventMonitor>
X11KeyEvents::addGlobalMonitorForFlagsChanged(FlagsChangedHandler handler) {
    return add(global_, std::move(handler));
}

std::unique_ptr<EventMonitor>
X11KeyEvents::addLocalMonitorForFlagsChanged(FlagsChangedHandler handler) {
    return add(local_, std::move(handler));
}

void X11KeyEvents::deliver(const KeyTransition& transition) {
    const TransitionHandlers current = transitions_;
    for (const auto& handler : current) {
        handler(transition);
    }
}

void X11KeyEvents::deliver(const FlagsChangedEvent& event, bool toLocal) {
    // A handler may remove monitors while it runs: deliver to a copy.
    const Handlers current = toLocal ? local_ : global_;
    for (const auto& handler : current) {
        handler(event);
    }
}

} // namespace velquin
