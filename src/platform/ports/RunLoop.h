#pragma once

#include <cstdint>
#include <functional>

namespace velquin {

// The main thread's event loop. Everything but `post` is called on the main thread only.
class RunLoop {
public:
    using Task = std::function<void()>;
    using TimerId = std::uint64_t;

    virtual ~RunLoop() = default;

    // A one-shot timer that fires once, on the main thread, after `delaySeconds`.
    virtual TimerId scheduleTimer(double delaySeconds, Task task) = 0;
    // Cancelling a timer that has fired or was cancelled already does nothing.
    virtual void cancelTimer(TimerId timer) = 0;

    // Queues work on the main queue; it runs after the current main-thread work. Any thread.
    virtual void post(Task task) = 0;

    // Runs the loop (timers, queued work, input events) for `seconds`, then returns. Handlers
    // that run meanwhile may call it again: nested runs are allowed.
    virtual void runFor(double seconds) = 0;
};

} // namespace velquin
