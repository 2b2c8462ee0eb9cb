#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace velquin {

// A program a test starts, in a process group of its own and under `timeout`, so that it ends
// by itself after `lifetime` even if the test dies. The destructor ends exactly that group:
// the program and the children it started.
class ChildProcess {
public:
    // `environment` entries are added to (or replace those of) this process's environment.
    ChildProcess(std::vector<std::string> arguments, std::map<std::string, std::string> environment,
                 std::chrono::seconds lifetime);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Reads what the program writes to the descriptor that `{fd}` in its arguments stands for, up
    // to the first line feed; empty when no whole line came within `wait`. A line cut by the
    // deadline is kept and finished by the next call.
    std::optional<std::string> readLine(std::chrono::milliseconds wait);
    // Waits for the program to end by itself and gives its exit status; empty after `wait`.
    std::optional<int> waitForExit(std::chrono::milliseconds wait);

private:
    pid_t pid_ = -1;
    int output_ = -1;
    bool ended_ = false;
    std::string partialLine_;
};

// Runs a short-lived program to its end (bounded by `lifetime`) and gives its exit status.
int runToEnd(std::vector<std::string> arguments, std::map<std::string, std::string> environment,
             std::chrono::seconds lifetime = std::chrono::seconds(20));

} // namespace velquin
