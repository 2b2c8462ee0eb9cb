#pragma once

#include "platform/ports/TextFilterSession.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace velquin {

// Filter programs as child processes on this machine, each in a process group of its own so a
// whole pipeline is stopped at once. One worker thread answers the tasks in order. A cancelled
// task is completed at once; the answer its filter still owes is read and dropped before the
// next text, so the filter keeps running. A filter that times out is stopped.
class PosixTextFilterSession final : public TextFilterSession {
public:
    PosixTextFilterSession();
    ~PosixTextFilterSession() override;
    PosixTextFilterSession(const PosixTextFilterSession&) = delete;
    PosixTextFilterSession& operator=(const PosixTextFilterSession&) = delete;

    std::shared_ptr<TextFilterTask> startTask(TextFilterRequest request,
                                              TextFilterCompletion completion) override;

    // How many filter processes have been started so far.
    std::size_t processesStarted() const;
    // The process group of the running filter for `command`, if one runs.
    std::optional<int> processGroupOf(const std::vector<std::string>& command) const;

private:
    class Task;
    struct Filter;
    struct Wakeup;

    void work();
    TextFilterResult run(Task& task);
    // Sends the task's text and reads the answer; none when the filter has ended.
    std::optional<TextFilterResult> exchange(Task& task, Filter& filter,
                                             std::chrono::steady_clock::time_point deadline);
    bool start(Filter& filter, const std::vector<std::string>& command, std::string& error);
    void stop(const std::vector<std::string>& command, Filter& filter);

    mutable std::mutex mutex_;
    std::condition_variable queueChanged_;
    std::deque<std::shared_ptr<Task>> queue_;
    // The task the worker is answering, so that closing the session cancels it too.
    std::shared_ptr<Task> running_;
    bool stopping_ = false;
    std::size_t processesStarted_ = 0;
    std::map<std::vector<std::string>, int> processGroups_;

    // Worker thread only.
    std::map<std::vector<std::string>, std::unique_ptr<Filter>> filters_;
    std::shared_ptr<Wakeup> wakeup_;
    std::thread worker_;
};

} // namespace velquin
