// velquin-test-clipboard-owner [--stall TYPE] TYPE=FILE...: owns the Wayland clipboard through
// data control, as another application would, offering each TYPE with FILE's bytes in the order
// given; a stalled TYPE is asked for and never answered. Ends when another client takes the
// clipboard or after a minute. Prints "owning" once the compositor has its selection.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <poll.h>
#include <string>
#include <unistd.h>
#include <vector>
#include <wayland-client.h>
#include <wlr-data-control-unstable-v1-client-protocol.h>

namespace {

struct Owner {
    wl_seat* seat = nullptr;
    zwlr_data_control_manager_v1* manager = nullptr;
    std::map<std::string, std::string> data;
    std::string stalled;
    std::vector<int> held;
    bool cancelled = false;
};

void global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
            std::uint32_t) {
    auto& owner = *static_cast<Owner*>(data);
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && owner.seat == nullptr) {
        owner.seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    } else if (std::strcmp(interface, zwlr_data_control_manager_v1_interface.name) == 0) {
        owner.manager = static_cast<zwlr_data_control_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_data_control_manager_v1_interface, 1));
    }
}

void globalRemoved(void*, wl_registry*, std::uint32_t) {}

constexpr wl_registry_listener registryListener{global, globalRemoved};

void send(void* data, zwlr_data_control_source_v1*, const char* mimeType, int descriptor) {
    auto& owner = *static_cast<Owner*>(data);
    if (owner.stalled == mimeType) {
        owner.held.push_back(descriptor);
        return;
    }
    const auto& bytes = owner.data[mimeType];
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t wrote = write(descriptor, bytes.data() + written, bytes.size() - written);
        if (wrote <= 0) {
            break;
        }
        written += static_cast<std::size_t>(wrote);
    }
    close(descriptor);
}

void cancelled(void* data, zwlr_data_control_source_v1*) {
    static_cast<Owner*>(data)->cancelled = true;
}

constexpr zwlr_data_control_source_v1_listener sourceListener{send, cancelled};

} // namespace

int main(int argc, char** argv) {
    Owner owner;
    std::vector<std::string> order;
    for (int index = 1; index < argc; ++index) {
        const std::string argument = argv[index];
        if (argument == "--stall" && index + 1 < argc) {
            owner.stalled = argv[++index];
            order.push_back(owner.stalled);
            continue;
        }
        const auto equals = argument.rfind('=');
        if (equals == std::string::npos) {
            std::fprintf(stderr, "not TYPE=FILE: %s\n", argument.c_str());
            return 2;
        }
        std::ifstream file(argument.substr(equals + 1), std::ios::binary);
        owner.data[argument.substr(0, equals)] =
            std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        order.push_back(argument.substr(0, equals));
    }
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no compositor\n");
        return 1;
    }
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &owner);
    wl_display_roundtrip(display);
    if (owner.seat == nullptr || owner.manager == nullptr) {
        std::fprintf(stderr, "no data control\n");
        return 1;
    }
    auto* device = zwlr_data_control_manager_v1_get_data_device(owner.manager, owner.seat);
    auto* source = zwlr_data_control_manager_v1_create_data_source(owner.manager);
    zwlr_data_control_source_v1_add_listener(source, &sourceListener, &owner);
    for (const auto& type : order) {
        zwlr_data_control_source_v1_offer(source, type.c_str());
    }
    zwlr_data_control_device_v1_set_selection(device, source);
    wl_display_roundtrip(display);
    std::printf("owning\n");
    std::fflush(stdout);
    for (int waited = 0; !owner.cancelled && waited < 600; ++waited) {
        wl_display_flush(display);
        pollfd ready{wl_display_get_fd(display), POLLIN, 0};
        if (poll(&ready, 1, 100) > 0 && wl_display_dispatch(display) < 0) {
            break;
        }
    }
    for (const int descriptor : owner.held) {
        close(descriptor);
    }
    wl_display_disconnect(display);
    return 0;
}
