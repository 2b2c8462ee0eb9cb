#include "backends/linux/qt/TerminationSignals.h"

#include <array>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace velquin {
namespace {

constexpr std::array handledSignals{SIGTERM, SIGINT, SIGHUP};

int signalPipeWriteEnd = -1;
volatile std::sig_atomic_t signalsPending = 0;

void onSignal(int signalNumber) {
    if (signalsPending != 0) {
        // Ending the orderly way has been asked for already and may be stuck: end now.
        std::signal(signalNumber, SIG_DFL);
        std::raise(signalNumber);
        return;
    }
    signalsPending = 1;
    const int savedErrno = errno;
    const char byte = static_cast<char>(signalNumber);
    [[maybe_unused]] const auto written = write(signalPipeWriteEnd, &byte, 1);
    errno = savedErrno;
}

void setDisposition(void (*handler)(int)) {
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : handledSignals) {
        sigaction(signalNumber, &action, nullptr);
    }
}

} // namespace

TerminationSignals::TerminationSignals(std::function<void(int signalNumber)> terminate)
    : terminate_(std::move(terminate)) {
    if (pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    signalPipeWriteEnd = pipe_[1];
    signalsPending = 0;
    notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                     [this] { handlePendingSignals(); });
    setDisposition(onSignal);
}

TerminationSignals::~TerminationSignals() {
    if (!notifier_) {
        return;
    }
    setDisposition(SIG_DFL);
    notifier_.reset();
    signalPipeWriteEnd = -1;
    close(pipe_[0]);
    close(pipe_[1]);
}

void TerminationSignals::handlePendingSignals() {
    char byte = 0;
    if (read(pipe_[0], &byte, 1) == 1) {
        terminate_(byte);
    }
}

} // namespace velquin
