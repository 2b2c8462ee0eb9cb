#pragma once

#include <QDeadlineTimer>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QSocketNotifier;
struct wl_display;
struct wl_interface;
struct wl_registry;
struct wl_seat;

namespace velquin {

// One global the compositor advertises.
struct WaylandGlobal {
    std::uint32_t name = 0;
    std::string interface;
    std::uint32_t version = 0;
};

// A connection of this process's own to the Wayland compositor, beside Qt's (which is X11's,
// through XWayland): the globals the compositor advertises, the first seat, and the events of
// the objects made on it handled on Qt's event loop as they come. Main thread.
class WaylandClientConnection {
public:
    // Empty when no compositor answers on `socketName` (empty: the one $WAYLAND_DISPLAY names)
    // within `deadline`.
    static std::unique_ptr<WaylandClientConnection> open(const std::string& socketName,
                                                         QDeadlineTimer deadline);
    ~WaylandClientConnection();
    WaylandClientConnection(const WaylandClientConnection&) = delete;
    WaylandClientConnection& operator=(const WaylandClientConnection&) = delete;

    const std::vector<WaylandGlobal>& globals() const { return globals_; }
    bool offers(const std::string& interface) const;
    // Binds the global of `interface` at the lower of `version` and the compositor's; null when
    // it is not advertised.
    void* bind(const wl_interface& interface, std::uint32_t version);
    // The first seat the compositor advertised; null when none.
    wl_seat* seat() const { return seat_; }

    // Sends every request made so far; false when the connection has broken or the compositor
    // took nothing before `deadline`.
    bool flush(QDeadlineTimer deadline);
    // Sends the requests made so far and handles every event the compositor sends in answer to
    // them; false when the connection broke or the answer did not come before `deadline`.
    bool roundtrip(QDeadlineTimer deadline);
    // Handles the events that have come, without waiting for any.
    void dispatchWaiting();
    // The connection has broken (the compositor went, or a protocol error): nothing more works.
    bool broken() const;

private:
    explicit WaylandClientConnection(wl_display* display);
    void watchEvents();

    wl_display* display_;
    wl_registry* registry_ = nullptr;
    wl_seat* seat_ = nullptr;
    std::vector<WaylandGlobal> globals_;
    std::unique_ptr<QSocketNotifier> events_;
};

} // namespace velquin
