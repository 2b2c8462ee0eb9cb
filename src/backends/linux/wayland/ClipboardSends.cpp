#include "backends/linux/wayland/ClipboardSends.h"

#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

namespace velquin {

struct ClipboardSends::Send {
    int descriptor = -1;
    std::shared_ptr<const QByteArray> bytes;
    qsizetype written = 0;
    std::unique_ptr<QSocketNotifier> writable;
    std::unique_ptr<QTimer> limit;
};

namespace {

constexpr qsizetype chunk = 64 * 1024;

// A reader that closed its end of the pipe must fail the write, not end this process with
// SIGPIPE: the signal is held back for this thread during the write and, when raised, taken.
ssize_t writeWithoutSignal(int descriptor, const char* bytes, std::size_t size) {
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    sigset_t before;
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &before);
    sigset_t pending;
    sigpending(&pending);
    const bool alreadyPending = sigismember(&pending, SIGPIPE) == 1;
    const ssize_t written = write(descriptor, bytes, size);
    const int error = errno;
    if (written < 0 && error == EPIPE && !alreadyPending) {
        const timespec now{0, 0};
        sigtimedwait(&pipeSignal, nullptr, &now);
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    errno = error;
    return written;
}

} // namespace

ClipboardSends::ClipboardSends(std::chrono::milliseconds timeLimit)
    : timeLimit_(timeLimit) {}

ClipboardSends::~ClipboardSends() {
    for (auto& send : sends_) {
        close(send.descriptor);
    }
}

bool ClipboardSends::writeSome(Send& send) {
    while (send.written < send.bytes->size()) {
        const auto size =
            static_cast<std::size_t>(std::min(chunk, send.bytes->size() - send.written));
        const ssize_t written =
            writeWithoutSignal(send.descriptor, send.bytes->constData() + send.written, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno == EAGAIN;
        }
        send.written += written;
    }
    return false;
}

void ClipboardSends::send(int descriptor, std::shared_ptr<const QByteArray> bytes) {
    const int flags = fcntl(descriptor, F_GETFL);
    if (flags < 0 || fcntl(descriptor, F_SETFL, flags | O_NONBLOCK) != 0 || !bytes) {
        close(descriptor);
        return;
    }
    sends_.push_back(Send{descriptor, std::move(bytes), 0, nullptr, nullptr});
    auto send = std::prev(sends_.end());
    if (!writeSome(*send)) {
        end(send);
        return;
    }
    send->writable = std::make_unique<QSocketNotifier>(descriptor, QSocketNotifier::Write);
    QObject::connect(send->writable.get(), &QSocketNotifier::activated, [this, send] {
        if (!writeSome(*send)) {
            end(send);
        }
    });
    send->limit = std::make_unique<QTimer>();
    send->limit->setSingleShot(true);
    QObject::connect(send->limit.get(), &QTimer::timeout, [this, send] { end(send); });
    send->limit->start(timeLimit_);
}

void ClipboardSends::end(std::list<Send>::iterator send) {
    close(send->descriptor);
    // Called from the notifier's or the timer's own signal: they go once it has returned.
    if (send->writable) {
        send->writable->setEnabled(false);
        send->writable.release()->deleteLater();
    }
    if (send->limit) {
        send->limit->stop();
        send->limit.release()->deleteLater();
    }
    sends_.erase(send);
}

} // namespace velquin
