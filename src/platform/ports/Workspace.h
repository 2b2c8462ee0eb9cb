#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velquin {

struct RunningApplication {
    int pid = 0;
    std::string bundleIdentifier;
    bool isActive = false;
};

class Workspace {
public:
    virtual ~Workspace() = default;
    // In the order in which the system lists them.
    virtual std::vector<RunningApplication> runningApplications() const = 0;
    // The application that receives key events, or no value when none does.
    virtual std::optional<RunningApplication> frontmostApplication() const = 0;
    // Runs the main run loop until the application `pid` has the keyboard focus, or until
    // `timeoutSeconds` have passed; returns whether it has it. Returns at once when it has it
    // already. Main thread; work queued meanwhile runs inside it.
    virtual bool waitUntilApplicationHasKeyboardFocus(int pid, double timeoutSeconds) = 0;
};

} // namespace velquin
