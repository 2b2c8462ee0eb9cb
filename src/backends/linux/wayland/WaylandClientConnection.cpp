#include "backends/linux/wayland/WaylandClientConnection.h"

#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <wayland-client.h>

namespace velquin {
namespace {

constexpr std::uint32_t seatVersion = 1;

void announce(void* data, wl_registry*, std::uint32_t name, const char* interface,
              std::uint32_t version) {
    static_cast<std::vector<WaylandGlobal>*>(data)->push_back({name, interface, version});
}

void withdraw(void* data, wl_registry*, std::uint32_t name) {
    auto& globals = *static_cast<std::vector<WaylandGlobal>*>(data);
    globals.erase(
        std::remove_if(globals.begin(), globals.end(),
                       [name](const WaylandGlobal& global) { return global.name == name; }),
        globals.end());
}

constexpr wl_registry_listener registryListener{announce, withdraw};

int milliseconds(const QDeadlineTimer& deadline) {
    return static_cast<int>(std::max<qint64>(0, deadline.remainingTime()));
}

// Waits for the connection's descriptor; false at the deadline or on an error.
bool waitFor(wl_display* display, short events, QDeadlineTimer deadline) {
    while (true) {
        pollfd ready{wl_display_get_fd(display), events, 0};
        const int result = poll(&ready, 1, milliseconds(deadline));
        if (result > 0) {
            return (ready.revents & (POLLERR | POLLNVAL)) == 0;
        }
        if (result == 0 || errno != EINTR) {
            return false;
        }
    }
}

void markDone(void* data, wl_callback*, std::uint32_t) {
    *static_cast<bool*>(data) = true;
}

constexpr wl_callback_listener doneListener{markDone};

} // namespace

std::unique_ptr<WaylandClientConnection>
WaylandClientConnection::open(const std::string& socketName, QDeadlineTimer deadline) {
    wl_display* display = wl_display_connect(socketName.empty() ? nullptr : socketName.c_str());
    if (display == nullptr) {
        return nullptr;
    }
    std::unique_ptr<WaylandClientConnection> connection(new WaylandClientConnection(display));
    connection->registry_ = wl_display_get_registry(display);
    wl_registry_add_listener(connection->registry_, &registryListener, &connection->globals_);
    if (!connection->roundtrip(deadline)) {
        return nullptr;
    }
    connection->seat_ = static_cast<wl_seat*>(connection->bind(wl_seat_interface, seatVersion));
    connection->watchEvents();
    return connection;
}

WaylandClientConnection::WaylandClientConnection(wl_display* display)
    : display_(display) {}

WaylandClientConnection::~WaylandClientConnection() {
    events_.reset();
    if (seat_ != nullptr) {
        wl_seat_destroy(seat_);
    }
    if (registry_ != nullptr) {
        wl_registry_destroy(registry_);
    }
    // Whatever was asked last (a key's release above all) must reach the compositor.
    wl_display_flush(display_);
    wl_display_disconnect(display_);
}

void WaylandClientConnection::watchEvents() {
    events_ = std::make_unique<QSocketNotifier>(wl_display_get_fd(display_), QSocketNotifier::Read);
    QObject::connect(events_.get(), &QSocketNotifier::activated, [this] {
        if (wl_display_prepare_read(display_) == 0) {
            wl_display_read_events(display_);
        }
        dispatchWaiting();
        if (broken()) {
            events_->setEnabled(false);
        }
    });
}

bool WaylandClientConnection::offers(const std::string& interface) const {
    return std::any_of(globals_.begin(), globals_.end(),
                       [&](const WaylandGlobal& global) { return global.interface == interface; });
}

void* WaylandClientConnection::bind(const wl_interface& interface, std::uint32_t version) {
    const auto global =
        std::find_if(globals_.begin(), globals_.end(), [&](const WaylandGlobal& candidate) {
            return candidate.interface == interface.name;
        });
    if (global == globals_.end()) {
        return nullptr;
    }
    return wl_registry_bind(registry_, global->name, &interface,
                            std::min(version, global->version));
}

bool WaylandClientConnection::broken() const {
    return wl_display_get_error(display_) != 0;
}

bool WaylandClientConnection::flush(QDeadlineTimer deadline) {
    while (wl_display_flush(display_) < 0) {
        if (errno != EAGAIN || !waitFor(display_, POLLOUT, deadline)) {
            return false;
        }
    }
    return !broken();
}

void WaylandClientConnection::dispatchWaiting() {
    wl_display_dispatch_pending(display_);
}

bool WaylandClientConnection::roundtrip(QDeadlineTimer deadline) {
    bool done = false;
    wl_callback* callback = wl_display_sync(display_);
    wl_callback_add_listener(callback, &doneListener, &done);
    bool answered = flush(deadline);
    while (answered && !done) {
        // Events another caller has read already are handled first.
        while (wl_display_prepare_read(display_) != 0) {
            wl_display_dispatch_pending(display_);
        }
        if (done) {
            wl_display_cancel_read(display_);
            break;
        }
        if (!waitFor(display_, POLLIN, deadline)) {
            wl_display_cancel_read(display_);
            answered = false;
            break;
        }
        answered = wl_display_read_events(display_) == 0;
        wl_display_dispatch_pending(display_);
    }
    // An answer that comes after the deadline finds the callback gone and is dropped.
    wl_callback_destroy(callback);
    return done && !broken();
}

} // namespace velquin
