#pragma once

#include "ChildProcess.h"
#include "support/TemporaryDirectory.h"

#include <filesystem>
#include <map>
#include <string>
#include <sys/types.h>
#include <vector>

namespace velquin {

std::string contents(const std::filesystem::path& file);
bool contains(const std::string& text, const std::string& part);

// A home for one Velquin: launched before (no welcome alert), with its log in a file, on a
// display of the test's choosing, with or without a session bus.
struct VelquinHome {
    TemporaryDirectory folder;
    std::filesystem::path config = folder.path() / "config";
    std::filesystem::path runtime = folder.path() / "runtime";
    std::filesystem::path preferences = config / "velquin" / "preferences.json";

    VelquinHome();

    std::map<std::string, std::string> environment(const std::string& display,
                                                   const std::string& busAddress = {}) const;
    bool wroteStartUpFlag() const { return contains(contents(preferences), "AtLeastOnce"); }
};

// The velquin executable with `arguments`, its stderr in `logFile`; its process id is what
// `pid` reads.
struct RunningVelquin {
    std::filesystem::path logFile;
    ChildProcess process;
    pid_t pid = -1;

    RunningVelquin(std::filesystem::path log, std::map<std::string, std::string> environment,
                   const std::vector<std::string>& arguments = {});
    std::string log() const { return contents(logFile); }
    // Started: it has set up its status item, which finds no tray on these displays. (With a
    // session bus the accessibility bus may be started on demand, and then the trust check logs
    // nothing.)
    bool started() const;
};

// Whether the Velquin with process id `pid` shows its status menu's window on `display`.
bool showsStatusMenuWindow(pid_t pid, const std::string& display);

} // namespace velquin
