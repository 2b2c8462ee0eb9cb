#include "backends/sim/SimRunLoop.h"

#include <algorithm>
#include <chrono>

namespace velquin {

RunLoop::TimerId SimRunLoop::scheduleTimer(double delaySeconds, Task task) {
    const TimerId id = nextTimer_++;
    const double fireAt = uptime_ + std::max(delaySeconds, 0.0);
    // Keep the list sorted by fire date; equal dates keep their scheduling order.
    auto position =
        std::upper_bound(timers_.begin(), timers_.end(), fireAt,
                         [](double at, const Timer& timer) { return at < timer.fireAt; });
    timers_.insert(position, Timer{fireAt, id, std::move(task)});
    return id;
}

void SimRunLoop::cancelTimer(TimerId timer) {
    std::erase_if(timers_, [timer](const Timer& t) { return t.id == timer; });
}

void SimRunLoop::post(Task task) {
    {
        std::lock_guard lock(postedMutex_);
        posted_.push_back(std::move(task));
    }
    postedChanged_.notify_all();
}

bool SimRunLoop::runOne(double deadline) {
    Task task;
    {
        std::lock_guard lock(postedMutex_);
        if (!posted_.empty()) {
            task = std::move(posted_.front());
            posted_.pop_front();
        }
    }
    if (!task) {
        if (timers_.empty() || timers_.front().fireAt > deadline) {
            return false;
        }
        uptime_ = std::max(uptime_, timers_.front().fireAt);
        task = std::move(timers_.front().task);
        timers_.erase(timers_.begin());
    }
    task();
    return true;
}

void SimRunLoop::runFor(double seconds) {
    // A nested run may have moved time past this deadline already; time never goes back.
    const double deadline = uptime_ + std::max(seconds, 0.0);
    while (runOne(deadline)) {
    }
    uptime_ = std::max(uptime_, deadline);
}

void SimRunLoop::runUntilIdle() {
    while (runOne(uptime_)) {
    }
}

bool SimRunLoop::runUntil(const std::function<bool()>& done, double realSeconds) {
    const auto giveUp = std::chrono::steady_clock::now() +
                        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double>(realSeconds));
    while (true) {
        runUntilIdle();
        if (done()) {
            return true;
        }
        std::unique_lock lock(postedMutex_);
        if (!postedChanged_.wait_until(lock, giveUp, [this] { return !posted_.empty(); })) {
            lock.unlock();
            runUntilIdle();
            return done();
        }
    }
}

SimClock::SimClock(const SimRunLoop& runLoop, double startWallTime)
    : runLoop_(runLoop)
    , offset_(startWallTime - runLoop.uptime()) {}

} // namespace velquin
