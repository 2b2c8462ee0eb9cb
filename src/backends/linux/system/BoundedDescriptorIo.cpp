#include "backends/linux/system/BoundedDescriptorIo.h"

#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace velquin {
namespace {

constexpr qsizetype chunk = 64 * 1024;

// Waits until `descriptor` is ready for `events` or has been hung up; false at the deadline.
bool waitFor(int descriptor, short events, QDeadlineTimer deadline) {
    while (true) {
        const auto left = deadline.remainingTime();
        if (left == 0) {
            return false;
        }
        pollfd ready{descriptor, events, 0};
        const int result = poll(&ready, 1, static_cast<int>(left));
        if (result > 0) {
            return true;
        }
        if (result < 0 && errno != EINTR) {
            return false;
        }
    }
}

ssize_t writeSome(int descriptor, const char* bytes, std::size_t size) {
    // A socket's other end closing must fail the write, not raise SIGPIPE in this process.
    const ssize_t sent = send(descriptor, bytes, size, MSG_NOSIGNAL);
    if (sent < 0 && errno == ENOTSOCK) {
        return write(descriptor, bytes, size);
    }
    return sent;
}

// Reads bytes into `into` until `done` holds, the other end closes or the deadline passes.
// True when `done` held or the other end closed.
template <typename Done>
bool readUntil(int descriptor, QByteArray& into, QDeadlineTimer deadline, Done done) {
    char buffer[chunk];
    while (!done(into)) {
        if (!waitFor(descriptor, POLLIN, deadline)) {
            return false;
        }
        const ssize_t got = read(descriptor, buffer, sizeof buffer);
        if (got == 0) {
            return true;
        }
        if (got < 0) {
            if (errno == EINTR || errno == EAGAIN) {
                continue;
            }
            return false;
        }
        into.append(buffer, got);
    }
    return true;
}

} // namespace

bool writeAllBefore(int descriptor, const QByteArray& bytes, QDeadlineTimer deadline) {
    qsizetype written = 0;
    while (written < bytes.size()) {
        if (!waitFor(descriptor, POLLOUT, deadline)) {
            return false;
        }
        const auto size = static_cast<std::size_t>(std::min(chunk, bytes.size() - written));
        const ssize_t sent = writeSome(descriptor, bytes.constData() + written, size);
        if (sent < 0) {
            if (errno == EINTR || errno == EAGAIN) {
                continue;
            }
            return false;
        }
        written += sent;
    }
    return true;
}

std::optional<QByteArray> readToEndBefore(int descriptor, qsizetype limit,
                                          QDeadlineTimer deadline) {
    QByteArray bytes;
    bool tooLong = false;
    const bool ended = readUntil(descriptor, bytes, deadline, [&](const QByteArray& read) {
        tooLong = read.size() > limit;
        return tooLong;
    });
    if (!ended || tooLong) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<QByteArray> readLineBefore(int descriptor, QDeadlineTimer deadline) {
    QByteArray bytes;
    // Whatever follows the line is dropped: the other end says one line and closes.
    const bool ended = readUntil(descriptor, bytes, deadline,
                                 [](const QByteArray& read) { return read.contains('\n'); });
    if (!ended || bytes.isEmpty()) {
        return std::nullopt;
    }
    const auto end = bytes.indexOf('\n');
    return end < 0 ? bytes : bytes.left(end);
}

} // namespace velquin
