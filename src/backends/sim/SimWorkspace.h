#pragma once

#include "platform/ports/Workspace.h"

namespace velquin {

class SimWorkspace final : public Workspace {
public:
    std::vector<RunningApplication> runningApplications() const override { return applications_; }
    // The first active one.
    std::optional<RunningApplication> frontmostApplication() const override {
        for (const auto& application : applications_) {
            if (application.isActive) {
                return application;
            }
        }
        return std::nullopt;
    }
    // Answers from the running applications at once, and records what was waited for.
    bool waitUntilApplicationHasKeyboardFocus(int pid, double) override {
        focusWaits_.push_back(pid);
        const auto front = frontmostApplication();
        return front && front->pid == pid;
    }
    const std::vector<int>& focusWaits() const { return focusWaits_; }
    void setRunningApplications(std::vector<RunningApplication> applications) {
        applications_ = std::move(applications);
    }

private:
    std::vector<RunningApplication> applications_;
    std::vector<int> focusWaits_;
};

} // namespace velquin
