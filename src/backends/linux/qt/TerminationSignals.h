#pragma once

#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace velquin {

// Turns SIGTERM (what logout and `kill` send), SIGINT and SIGHUP into a call of `terminate`
// with the signal's number on the main thread's event loop, so that the program ends the way "Quit"
// ends it. The signal handler only writes to a pipe that the loop watches. A second signal ends the
// process at once, as it would without this, in case the orderly end is stuck. One per process.
class TerminationSignals {
public:
    explicit TerminationSignals(std::function<void(int signalNumber)> terminate);
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    void handlePendingSignals();

    std::function<void(int signalNumber)> terminate_;
    int pipe_[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace velquin
