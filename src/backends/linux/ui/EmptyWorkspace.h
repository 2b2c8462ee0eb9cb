#pragma once

#include "platform/Workspace.h"

namespace velquin {

// Knows no running application, so no application is taken for one that needs special reading.
class EmptyWorkspace final : public Workspace {
public:
    std::vector<RunningApplication> runningApplications() const override { return {}; }
    std::optional<RunningApplication> frontmostApplication() const override { return std::nullopt; }
    bool waitUntilApplicationHasKeyboardFocus(int, double) override { return false; }
};

} // namespace velquin
