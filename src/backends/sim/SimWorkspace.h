#pragma once

#include "platform/Workspace.h"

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
    bool waitUntilApplicationHasKeyboardFocus(int pid, double) override {
        const auto front = frontmostApplication();
        return front && front->pid == pid;
    }
    void setRunningApplications(std::vector<RunningApplication> applications) {
        applications_ = std::move(applications);
    }

private:
    std::vector<RunningApplication> applications_;
};

} // namespace velquin
