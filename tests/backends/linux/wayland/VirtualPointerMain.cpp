// Gives a headless sway's seat a pointer, as a session with a mouse has, until it is ended:
// without any pointer device the seat offers no wl_pointer, so that `swaymsg seat - cursor`
// moves a cursor no client sees (XWayland's pointer stays where it started). Moves nothing
// itself. Says "ready" on standard output once the compositor has the device.
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <poll.h>
#include <wayland-client.h>

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void requestStop(int) {
    stopRequested = 1;
}

struct Globals {
    zwlr_virtual_pointer_manager_v1* manager = nullptr;
    wl_seat* seat = nullptr;
};

void announced(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    auto* globals = static_cast<Globals*>(data);
    if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0) {
        globals->manager = static_cast<zwlr_virtual_pointer_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
    } else if (std::strcmp(interface, wl_seat_interface.name) == 0 && globals->seat == nullptr) {
        globals->seat =
            static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    }
}

void withdrawn(void*, wl_registry*, uint32_t) {}

const wl_registry_listener registryListener = {announced, withdrawn};

} // namespace

int main() {
    struct sigaction action {};
    action.sa_handler = requestStop;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        sigaction(signal, &action, nullptr);
    }
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        std::fputs("error: no Wayland display\n", stdout);
        return 1;
    }
    Globals globals;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &globals);
    wl_display_roundtrip(display);
    if (globals.manager == nullptr || globals.seat == nullptr) {
        std::fputs("error: the compositor offers no zwlr_virtual_pointer_manager_v1\n", stdout);
        wl_display_disconnect(display);
        return 1;
    }
    auto* pointer =
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.manager, globals.seat);
    wl_display_roundtrip(display);
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    pollfd connection{wl_display_get_fd(display), POLLIN, 0};
    while (stopRequested == 0) {
        // Events are read only so that the connection's buffer never fills; none matters.
        if (poll(&connection, 1, 200) > 0 && wl_display_dispatch(display) < 0) {
            break;
        }
    }
    zwlr_virtual_pointer_v1_destroy(pointer);
    zwlr_virtual_pointer_manager_v1_destroy(globals.manager);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
