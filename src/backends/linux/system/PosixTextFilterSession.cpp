#include "backends/linux/system/PosixTextFilterSession.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

extern char** environ;

namespace velquin {

// A self-pipe: cancelling a task interrupts the worker's wait for its filter.
struct PosixTextFilterSession::Wakeup {
    Wakeup() {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0) {
            readEnd = fds[0];
            writeEnd = fds[1];
        }
    }
    ~Wakeup() {
        ::close(readEnd);
        ::close(writeEnd);
    }
    Wakeup(const Wakeup&) = delete;
    Wakeup& operator=(const Wakeup&) = delete;

    void signal() const {
        const char byte = 1;
        [[maybe_unused]] const auto written = ::write(writeEnd, &byte, 1);
    }
    void drain() const {
        char bytes[64];
        while (::read(readEnd, bytes, sizeof bytes) > 0) {
        }
    }

    int readEnd = -1;
    int writeEnd = -1;
};

class PosixTextFilterSession::Task final : public TextFilterTask {
public:
    Task(TextFilterRequest textRequest, TextFilterCompletion textCompletion,
         std::shared_ptr<Wakeup> wakeup)
        : request(std::move(textRequest))
        , completion(std::move(textCompletion))
        , wakeup_(std::move(wakeup)) {}

    void cancel() override {
        if (!cancelled.exchange(true)) {
            wakeup_->signal();
        }
    }

    const TextFilterRequest request;
    const TextFilterCompletion completion;
    std::atomic<bool> cancelled = false;

private:
    std::shared_ptr<Wakeup> wakeup_;
};

struct PosixTextFilterSession::Filter {
    pid_t pid = -1;
    // Our ends of the two socket pairs: texts go out on `input`, answers come in on `output`.
    int input = -1;
    int output = -1;
    // Bytes read past the end of the last answer.
    std::string pending;
    // Answers to texts whose tasks were cancelled, still to be read and dropped.
    std::size_t owedAnswers = 0;
    // The first process of the group has been waited for already.
    bool reaped = false;
};

namespace {

using Clock = std::chrono::steady_clock;

enum class Wait { ready, cancelled, timedOut };

// Waits until `fd` can be read, the task is cancelled (when `cancelled` is given) or `deadline`
// passes.
Wait waitForOutput(int fd, int wakeFd, const std::atomic<bool>* cancelled,
                   Clock::time_point deadline) {
    while (true) {
        if (cancelled != nullptr && cancelled->load()) {
            return Wait::cancelled;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return Wait::timedOut;
        }
        pollfd fds[2] = {{fd, POLLIN, 0}, {wakeFd, POLLIN, 0}};
        const int ready = ::poll(fds, 2, static_cast<int>(left.count()) + 1);
        if (ready < 0 && errno != EINTR) {
            return Wait::ready; // the read that follows reports the failure
        }
        if (fds[1].revents != 0) {
            char bytes[64];
            while (::read(wakeFd, bytes, sizeof bytes) > 0) {
            }
        }
        if (fds[0].revents != 0) {
            return Wait::ready;
        }
    }
}

enum class Read { answer, cancelled, timedOut, ended };

// Reads up to the next U+0000 into `answer`.
Read readAnswer(int fd, int wakeFd, std::string& pending, std::string& answer,
                const std::atomic<bool>* cancelled, Clock::time_point deadline) {
    while (true) {
        if (const auto end = pending.find('\0'); end != std::string::npos) {
            answer = pending.substr(0, end);
            pending.erase(0, end + 1);
            return Read::answer;
        }
        switch (waitForOutput(fd, wakeFd, cancelled, deadline)) {
        case Wait::cancelled:
            return Read::cancelled;
        case Wait::timedOut:
            return Read::timedOut;
        case Wait::ready:
            break;
        }
        char buffer[65536];
        const auto got = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (got > 0) {
            pending.append(buffer, static_cast<std::size_t>(got));
        } else if (got == 0 || (errno != EAGAIN && errno != EINTR)) {
            return Read::ended;
        }
    }
}

bool sendAll(int fd, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const auto count = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return false;
        }
        sent += static_cast<std::size_t>(count);
    }
    return true;
}

} // namespace

PosixTextFilterSession::PosixTextFilterSession()
    : wakeup_(std::make_shared<Wakeup>())
    , worker_([this] { work(); }) {}

PosixTextFilterSession::~PosixTextFilterSession() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        for (const auto& task : queue_) {
            task->cancelled = true;
        }
        if (running_) {
            running_->cancelled = true;
        }
    }
    queueChanged_.notify_all();
    wakeup_->signal();
    worker_.join();
}

std::shared_ptr<TextFilterTask> PosixTextFilterSession::startTask(TextFilterRequest request,
                                                                  TextFilterCompletion completion) {
    auto task = std::make_shared<Task>(std::move(request), std::move(completion), wakeup_);
    {
        std::lock_guard lock(mutex_);
        if (stopping_) {
            task->cancelled = true;
        }
        queue_.push_back(task);
    }
    queueChanged_.notify_all();
    return task;
}

std::size_t PosixTextFilterSession::processesStarted() const {
    std::lock_guard lock(mutex_);
    return processesStarted_;
}

std::optional<int>
PosixTextFilterSession::processGroupOf(const std::vector<std::string>& command) const {
    std::lock_guard lock(mutex_);
    const auto found = processGroups_.find(command);
    if (found == processGroups_.end()) {
        return std::nullopt;
    }
    return found->second;
}

void PosixTextFilterSession::work() {
    while (true) {
        std::shared_ptr<Task> task;
        {
            std::unique_lock lock(mutex_);
            queueChanged_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) {
                break;
            }
            task = std::move(queue_.front());
            queue_.pop_front();
            running_ = task;
        }
        wakeup_->drain();
        auto result = task->cancelled ? TextFilterResult{std::nullopt, "cancelled"} : run(*task);
        {
            std::lock_guard lock(mutex_);
            running_.reset();
        }
        task->completion(std::move(result));
    }
    for (auto& [command, filter] : filters_) {
        stop(command, *filter);
    }
}

TextFilterResult PosixTextFilterSession::run(Task& task) {
    const auto& command = task.request.command;
    const auto deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(
                           std::chrono::duration<double>(task.request.timeoutSeconds));
    auto& slot = filters_[command];
    if (!slot) {
        slot = std::make_unique<Filter>();
    }
    Filter& filter = *slot;
    bool startedForThisText = false;
    while (true) {
        if (filter.pid > 0 && ::waitpid(filter.pid, nullptr, WNOHANG) != 0) {
            filter.reaped = true;
            stop(command, filter);
        }
        if (filter.pid <= 0) {
            std::string error;
            if (!start(filter, command, error)) {
                return {std::nullopt, error};
            }
            startedForThisText = true;
        }
        if (auto result = exchange(task, filter, deadline)) {
            return std::move(*result);
        }
        stop(command, filter);
        // A filter that died after its last answer is started again for this text; one that
        // dies on it has failed.
        if (startedForThisText) {
            return {std::nullopt, "the filter ended"};
        }
    }
}

std::optional<TextFilterResult> PosixTextFilterSession::exchange(Task& task, Filter& filter,
                                                                 Clock::time_point deadline) {
    // A filter that is late may still answer; only a new one is known to answer the next text.
    const auto timedOut = [&] {
        stop(task.request.command, filter);
        return TextFilterResult{std::nullopt, "timed out"};
    };
    std::string answer;
    const int wakeFd = wakeup_->readEnd;
    while (filter.owedAnswers > 0) {
        switch (
            readAnswer(filter.output, wakeFd, filter.pending, answer, &task.cancelled, deadline)) {
        case Read::answer:
            --filter.owedAnswers;
            break;
        case Read::cancelled:
            return TextFilterResult{std::nullopt, "cancelled"};
        case Read::timedOut:
            return timedOut();
        case Read::ended:
            return std::nullopt;
        }
    }
    if (!sendAll(filter.input, task.request.input + '\0')) {
        return std::nullopt;
    }
    switch (readAnswer(filter.output, wakeFd, filter.pending, answer, &task.cancelled, deadline)) {
    case Read::answer:
        return TextFilterResult{std::move(answer), ""};
    case Read::cancelled:
        ++filter.owedAnswers;
        return TextFilterResult{std::nullopt, "cancelled"};
    case Read::timedOut:
        return timedOut();
    case Read::ended:
        break;
    }
    return std::nullopt;
}

bool PosixTextFilterSession::start(Filter& filter, const std::vector<std::string>& command,
                                   std::string& error) {
    if (command.empty()) {
        error = "no command";
        return false;
    }
    int inputPair[2];
    int outputPair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, inputPair) != 0) {
        error = std::string("socketpair: ") + std::strerror(errno);
        return false;
    }
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, outputPair) != 0) {
        error = std::string("socketpair: ") + std::strerror(errno);
        ::close(inputPair[0]);
        ::close(inputPair[1]);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, inputPair[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, outputPair[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF |
                                              POSIX_SPAWN_SETSIGMASK);
    std::vector<char*> arguments;
    for (const auto& argument : command) {
        arguments.push_back(const_cast<char*>(argument.c_str()));
    }
    arguments.push_back(nullptr);
    pid_t pid = -1;
    const int failure =
        ::posix_spawnp(&pid, arguments[0], &actions, &attributes, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(inputPair[1]);
    ::close(outputPair[1]);
    if (failure != 0) {
        ::close(inputPair[0]);
        ::close(outputPair[0]);
        error = "cannot start " + command[0] + ": " + std::strerror(failure);
        return false;
    }
    filter.pid = pid;
    filter.input = inputPair[0];
    filter.output = outputPair[0];
    filter.pending.clear();
    filter.owedAnswers = 0;
    filter.reaped = false;
    std::lock_guard lock(mutex_);
    ++processesStarted_;
    processGroups_[command] = pid;
    return true;
}

void PosixTextFilterSession::stop(const std::vector<std::string>& command, Filter& filter) {
    if (filter.pid > 0) {
        // The rest of a pipeline may outlive its first process.
        ::kill(-filter.pid, SIGKILL);
        if (!filter.reaped) {
            ::waitpid(filter.pid, nullptr, 0);
        }
    }
    if (filter.input >= 0) {
        ::close(filter.input);
    }
    if (filter.output >= 0) {
        ::close(filter.output);
    }
    filter = Filter{};
    std::lock_guard lock(mutex_);
    processGroups_.erase(command);
}

} // namespace velquin
