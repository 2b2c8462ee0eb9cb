#include "backends/linux/wayland/SwayIpc.h"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace velquin {
namespace {

constexpr std::string_view magic = "i3-ipc";

int millisecondsLeft(std::chrono::steady_clock::time_point deadline) {
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Waits for `events` on the socket; false at the deadline or on a hang-up with nothing to read.
bool ready(int socket, short events, std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        pollfd watched{socket, events, 0};
        const int result = ::poll(&watched, 1, millisecondsLeft(deadline));
        if (result < 0 && errno == EINTR) {
            continue;
        }
        return result > 0 && (watched.revents & events) != 0;
    }
}

bool sendAll(int socket, std::string_view bytes, std::chrono::steady_clock::time_point deadline) {
    while (!bytes.empty()) {
        if (!ready(socket, POLLOUT, deadline)) {
            return false;
        }
        const ssize_t sent =
            ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0 && (errno == EINTR || errno == EAGAIN)) {
            continue;
        }
        if (sent <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

bool receiveAll(int socket, char* into, std::size_t size,
                std::chrono::steady_clock::time_point deadline) {
    std::size_t received = 0;
    while (received < size) {
        if (!ready(socket, POLLIN, deadline)) {
            return false;
        }
        const ssize_t n = ::recv(socket, into + received, size - received, MSG_DONTWAIT);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        received += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

std::string swayMessage(std::uint32_t type, std::string_view payload) {
    const auto length = static_cast<std::uint32_t>(payload.size());
    std::string message(magic);
    message.append(reinterpret_cast<const char*>(&length), sizeof length);
    message.append(reinterpret_cast<const char*>(&type), sizeof type);
    message.append(payload);
    return message;
}

std::optional<std::string> swayExchange(int socket, std::uint32_t type,
                                        std::chrono::steady_clock::time_point deadline,
                                        std::size_t maxReply) {
    if (!sendAll(socket, swayMessage(type, {}), deadline)) {
        return std::nullopt;
    }
    char header[swayHeaderBytes];
    if (!receiveAll(socket, header, sizeof header, deadline) ||
        std::string_view(header, magic.size()) != magic) {
        return std::nullopt;
    }
    std::uint32_t length = 0;
    std::uint32_t replyType = 0;
    std::memcpy(&length, header + magic.size(), sizeof length);
    std::memcpy(&replyType, header + magic.size() + sizeof length, sizeof replyType);
    if (replyType != type || length > maxReply) {
        return std::nullopt;
    }
    std::string payload(length, '\0');
    if (!receiveAll(socket, payload.data(), payload.size(), deadline)) {
        return std::nullopt;
    }
    return payload;
}

int swayConnect(const std::string& path) {
    sockaddr_un address{};
    if (path.empty() || path.size() >= sizeof address.sun_path) {
        return -1;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.data(), path.size());
    // Non-blocking: a sway whose backlog is full refuses at once (EAGAIN) instead of holding
    // the caller until it accepts.
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0) {
        return -1;
    }
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket);
        return -1;
    }
    return socket;
}

} // namespace velquin
