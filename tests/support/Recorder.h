#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <vector>

namespace velquin {

// Collects values that arrive on any thread; a test waits for them with a bound in real time.
template <typename T> class Recorder {
public:
    // Notifies under the lock, so a waiter that returns may destroy the recorder at once.
    void add(T value) {
        std::lock_guard lock(mutex_);
        values_.push_back(std::move(value));
        changed_.notify_all();
    }

    std::vector<T> values() const {
        std::lock_guard lock(mutex_);
        return values_;
    }

    // True once at least `count` values have arrived; false if `timeout` passes first.
    bool waitFor(std::size_t count,
                 std::chrono::milliseconds timeout = std::chrono::seconds(30)) const {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, timeout, [&] { return values_.size() >= count; });
    }

private:
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<T> values_;
};

} // namespace velquin
