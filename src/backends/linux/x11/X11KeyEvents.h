#pragma once

#include "backends/linux/x11/KeyTransition.h"
#include "backends/linux/x11/ModifierKeyTracker.h"
#include "platform/ports/KeyEvents.h"
#include "platform/ports/Log.h"

#include <list>
#include <memory>
#include <string>

namespace velquin {

// Flags-changed monitors fed by XInput 2.2 raw key events of the whole display, read on an X
// connection of their own (an active grab on another connection does not hide them) whose
// socket the Qt event loop watches, so handlers run on the main thread. Each event goes to the
// local monitors when the window with the keyboard focus belongs to this process, to the
// global ones otherwise: never to both. Keys Velquin types itself (marked as PostedKeysMarker.h
// says) reach no monitor. The connection is open while any monitor lives. Under XWayland it hears
// only keys that X clients' windows receive; as a KeyTransitionSource it hands every key's raw
// transitions on, for a merge with another source.
// Monitors must be destroyed before this object. Main thread; needs a QCoreApplication.
class X11KeyEvents final : public KeyEvents, public KeyTransitionSource {
public:
    // `displayName` empty: the one $DISPLAY names. `fnKey`: the X keysym name of the key that
    // stands in for fn ("Super_R"); empty or unknown: none.
    X11KeyEvents(Log& log, std::string displayName, const std::string& fnKey);
    ~X11KeyEvents() override;
    X11KeyEvents(const X11KeyEvents&) = delete;
    X11KeyEvents& operator=(const X11KeyEvents&) = delete;

    std::unique_ptr<EventMonitor>
    addGlobalMonitorForFlagsChanged(FlagsChangedHandler handler) override;
    std::unique_ptr<EventMonitor>
    addLocalMonitorForFlagsChanged(FlagsChangedHandler handler) override;
    std::unique_ptr<EventMonitor> addKeyTransitionListener(KeyTransitionHandler handler) override;

private:
    class Connection;
    template <typename Handler> class Monitor;
    using Handlers = std::list<FlagsChangedHandler>;
    using TransitionHandlers = std::list<KeyTransitionHandler>;

    bool connect();
    std::unique_ptr<EventMonitor> add(Handlers& handlers, FlagsChangedHandler handler);
    template <typename Handler>
    void remove(std::list<Handler>& handlers, typename std::list<Handler>::iterator handler);
    void deliver(const FlagsChangedEvent& event, bool toLocal);
    void deliver(const KeyTransition& transition);
    bool unused() const;
    void closeIfUnused();

    Log& log_;
    std::string displayName_;
    std::uint32_t fnKeySym_;
    Handlers global_;
    Handlers local_;
    TransitionHandlers transitions_;
    std::unique_ptr<Connection> connection_;
    // Delivery may nest (handlers run the event loop); the connection closes only outside it.
    int deliveryDepth_ = 0;
};

} // namespace velquin
