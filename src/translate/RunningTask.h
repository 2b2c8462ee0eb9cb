#pragma once

#include <memory>
#include <mutex>
#include <utility>

namespace velquin {

// The task the last request started: stored on the caller's thread, taken by a cancel from any
// thread. A lock, because libc++ has no std::atomic<std::shared_ptr>.
template <class Task> class RunningTask {
public:
    void store(std::shared_ptr<Task> task) {
        // The replaced task is released once the lock is, in case its end calls back in here.
        exchange(std::move(task));
    }

    std::shared_ptr<Task> exchange(std::shared_ptr<Task> task) {
        std::lock_guard lock(mutex_);
        return std::exchange(task_, std::move(task));
    }

private:
    std::mutex mutex_;
    std::shared_ptr<Task> task_;
};

} // namespace velquin
