#include "backends/linux/qt/KeyboardFocusWait.h"

#include "backends/linux/qt/Milliseconds.h"
#include "backends/linux/x11/X11KeyboardFocus.h"
#include "backends/linux/x11/X11WindowProperties.h"
#include "backends/linux/x11/X11WindowTree.h"
#include "backends/linux/x11/XcbConnection.h"
#include "backends/linux/x11/XcbReply.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>

namespace velquin {
namespace {

constexpr std::uint32_t rootEvents = XCB_EVENT_MASK_PROPERTY_CHANGE |
                                     XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY |
                                     XCB_EVENT_MASK_FOCUS_CHANGE;

void selectEvents(xcb_connection_t* connection, xcb_window_t window, std::uint32_t events) {
    xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &events);
}

// Focus events reach the top-level window the focus moves into or out of (the window manager's
// frame, or the client itself without one), never the root they share.
void selectFocusChangesOfTopLevels(xcb_connection_t* connection, xcb_window_t root) {
    for (const auto topLevel : childrenOf(connection, root)) {
        selectEvents(connection, topLevel, XCB_EVENT_MASK_FOCUS_CHANGE);
    }
}

class FocusWait {
public:
    FocusWait(xcb_connection_t* connection, xcb_window_t root, std::uint32_t pid)
        : connection_(connection)
        , root_(root)
        , pid_(pid)
        , atoms_(keyboardFocusAtoms(connection)) {}

    bool holds() { return keyboardFocusIsWith(connection_, atoms_, root_, pid_); }

    // Takes the events that have come and says whether one may have moved the focus.
    template <typename Poll> bool takeEvents(Poll poll) {
        bool relevant = false;
        while (const XcbReply<xcb_generic_event_t> event{poll(connection_)}) {
            switch (event->response_type & 0x7f) {
            case XCB_CREATE_NOTIFY: {
                const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event.get());
                selectEvents(connection_, created->window, XCB_EVENT_MASK_FOCUS_CHANGE);
                xcb_flush(connection_);
                relevant = true;
                break;
            }
            case XCB_PROPERTY_NOTIFY: {
                const auto* changed = reinterpret_cast<xcb_property_notify_event_t*>(event.get());
                relevant = relevant || changed->atom == atoms_.netActiveWindow ||
                           changed->atom == atoms_.netSupportingWmCheck;
                break;
            }
            case XCB_FOCUS_IN:
            case XCB_FOCUS_OUT:
            case XCB_MAP_NOTIFY:
            case XCB_UNMAP_NOTIFY:
            case XCB_DESTROY_NOTIFY:
            case XCB_REPARENT_NOTIFY:
                relevant = true;
                break;
            default:
                // Errors of windows that went away before their events could be chosen.
                break;
            }
        }
        return relevant;
    }

    // Looks again as long as relevant events come: each look's own replies may bring more along.
    bool holdsOnceEventsStop(bool relevant) {
        while (relevant) {
            if (holds()) {
                return true;
            }
            relevant = takeEvents(xcb_poll_for_queued_event);
        }
        return false;
    }

private:
    xcb_connection_t* connection_;
    xcb_window_t root_;
    std::uint32_t pid_;
    KeyboardFocusAtoms atoms_;
};

// Whether a window manager runs whose client list names no window of `pid`: the process shows
// no window on this display (a native client of a Wayland compositor, say), so X cannot tell
// where its keyboard focus is.
bool managedWindowsNameNone(const XcbConnection& x11, const KeyboardFocusAtoms& atoms, int pid) {
    if (atoms.netSupportingWmCheck == XCB_ATOM_NONE) {
        return false;
    }
    const XcbReply<xcb_get_property_reply_t> check(
        xcb_get_property_reply(x11.get(),
                               xcb_get_property(x11.get(), 0, x11.root(),
                                                atoms.netSupportingWmCheck, XCB_ATOM_WINDOW, 0, 1),
                               nullptr));
    if (!check || check->type != XCB_ATOM_WINDOW ||
        xcb_get_property_value_length(check.get()) <= 0) {
        return false;
    }
    const auto clients = clientList(x11);
    return std::none_of(clients.begin(), clients.end(),
                        [&](xcb_window_t client) { return windowPid(x11, client) == pid; });
}

} // namespace

bool waitForKeyboardFocus(const std::string& displayName, int pid, double timeoutSeconds) {
    const XcbConnection x11(displayName);
    xcb_connection_t* connection = x11.get();
    const xcb_window_t root = x11.root();
    if (connection == nullptr || pid <= 0 || root == XCB_NONE) {
        return false;
    }
    FocusWait wait(connection, root, static_cast<std::uint32_t>(pid));
    if (wait.holds() || managedWindowsNameNone(x11, keyboardFocusAtoms(connection), pid)) {
        return true;
    }
    if (QCoreApplication::instance() == nullptr || !(timeoutSeconds > 0)) {
        return false;
    }
    // Chosen before looking again, so that no change falls between the look and the events.
    selectEvents(connection, root, rootEvents);
    selectFocusChangesOfTopLevels(connection, root);
    if (wait.holdsOnceEventsStop(true)) {
        return true;
    }
    xcb_flush(connection);

    QEventLoop loop;
    bool holds = false;
    QSocketNotifier readable(xcb_get_file_descriptor(connection), QSocketNotifier::Read);
    QObject::connect(&readable, &QSocketNotifier::activated, &loop, [&] {
        if (xcb_connection_has_error(connection) != 0) {
            loop.quit();
        } else if (wait.holdsOnceEventsStop(wait.takeEvents(xcb_poll_for_event))) {
            holds = true;
            loop.quit();
        }
    });
    QTimer::singleShot(milliseconds(timeoutSeconds), Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    return holds;
}

} // namespace velquin
