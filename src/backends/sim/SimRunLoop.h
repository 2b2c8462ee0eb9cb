#pragma once

#include "platform/ports/Clock.h"
#include "platform/ports/RunLoop.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

namespace velquin {

// A run loop in virtual time: nothing happens until a test runs it. Timers fire in the order of
// their fire dates (then of scheduling), queued work runs before any timer. Uptime comes from
// here.
class SimRunLoop final : public RunLoop {
public:
    TimerId scheduleTimer(double delaySeconds, Task task) override;
    void cancelTimer(TimerId timer) override;
    void post(Task task) override;
    void runFor(double seconds) override;

    double uptime() const { return uptime_; }
    // Runs queued work and due timers without moving time.
    void runUntilIdle();
    // Runs queued work as it arrives from other threads until `done` holds, waiting at most
    // `realSeconds` of real time for it. Virtual time does not move. Returns `done()`.
    bool runUntil(const std::function<bool()>& done, double realSeconds);
    std::size_t pendingTimerCount() const { return timers_.size(); }

private:
    struct Timer {
        double fireAt;
        TimerId id;
        Task task;
    };

    bool runOne(double deadline);

    double uptime_ = 0;
    TimerId nextTimer_ = 1;
    std::vector<Timer> timers_;
    std::mutex postedMutex_;
    std::condition_variable postedChanged_;
    std::deque<Task> posted_;
};

// Wall clock over the run loop's virtual uptime; a test may set it, also backwards.
class SimClock final : public Clock {
public:
    explicit SimClock(const SimRunLoop& runLoop, double startWallTime = 1'800'000'000.0);

    double now() const override { return offset_ + runLoop_.uptime(); }
    double uptime() const override { return runLoop_.uptime(); }
    void setNow(double wallTime) { offset_ = wallTime - runLoop_.uptime(); }

private:
    const SimRunLoop& runLoop_;
    double offset_;
};

} // namespace velquin
