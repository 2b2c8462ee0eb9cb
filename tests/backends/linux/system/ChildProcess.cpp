#include "ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

extern char** environ;

namespace velquin {

ChildProcess::ChildProcess(std::vector<std::string> arguments,
                           std::map<std::string, std::string> environment,
                           std::chrono::seconds lifetime) {
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe failed");
    }
    output_ = pipeEnds[0];
    // The write end stays open across exec under a number of its own, named in the arguments.
    const int writeEnd = fcntl(pipeEnds[1], F_DUPFD, 10);
    close(pipeEnds[1]);
    for (auto& argument : arguments) {
        if (const auto at = argument.find("{fd}"); at != std::string::npos) {
            argument.replace(at, 4, std::to_string(writeEnd));
        }
    }
    arguments.insert(arguments.begin(), {"timeout", std::to_string(lifetime.count())});

    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text(*entry);
        const auto equals = text.find('=');
        environment.try_emplace(text.substr(0, equals),
                                equals == std::string::npos ? "" : text.substr(equals + 1));
    }
    std::vector<std::string> environmentLines;
    for (const auto& [name, value] : environment) {
        environmentLines.push_back(name + "=" + value);
    }
    std::vector<char*> argv;
    for (auto& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& line : environmentLines) {
        envp.push_back(line.data());
    }
    envp.push_back(nullptr);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    const int spawned =
        posix_spawnp(&pid_, argv[0], nullptr, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    close(writeEnd);
    if (spawned != 0) {
        close(output_);
        throw std::runtime_error("cannot start " + arguments[2]);
    }
}

ChildProcess::~ChildProcess() {
    close(output_);
    if (ended_) {
        return;
    }
    kill(-pid_, SIGTERM);
    if (!waitForExit(std::chrono::seconds(5))) {
        kill(-pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    // Children that outlived their parent still carry the group: end them too.
    kill(-pid_, SIGKILL);
}

std::optional<std::string> ChildProcess::readLine(std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd ready{output_, POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (poll(&ready, 1, static_cast<int>(left.count()) + 1) <= 0) {
            continue;
        }
        char byte = 0;
        if (read(output_, &byte, 1) != 1) {
            return std::nullopt;
        }
        if (byte == '\n') {
            return std::exchange(partialLine_, {});
        }
        partialLine_.push_back(byte);
    }
    return std::nullopt;
}

std::optional<int> ChildProcess::waitForExit(std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    do {
        int status = 0;
        const pid_t done = waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            ended_ = true;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

int runToEnd(std::vector<std::string> arguments, std::map<std::string, std::string> environment,
             std::chrono::seconds lifetime) {
    ChildProcess process(std::move(arguments), std::move(environment), lifetime);
    return process.waitForExit(lifetime + std::chrono::seconds(5)).value_or(-1);
}

} // namespace velquin
