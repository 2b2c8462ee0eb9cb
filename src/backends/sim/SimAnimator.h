#pragma once

#include "backends/sim/SimRunLoop.h"
#include "platform/ports/Animator.h"

#include <vector>

namespace velquin {

// Animation groups in virtual time: a group's animated changes take their end values when the
// group's duration has passed on the run loop, then its completion handler runs.
class SimAnimator final : public Animator {
public:
    struct RecordedGroup {
        AnimationGroup group;
        // Uptime of the run loop when the group started.
        double startedAt = 0;
        friend bool operator==(const RecordedGroup&, const RecordedGroup&) = default;
    };

    explicit SimAnimator(SimRunLoop& runLoop)
        : runLoop_(runLoop) {}

    void runAnimationGroup(const AnimationGroup& group, const std::function<void()>& changes,
                           std::function<void()> completionHandler) override;

    // For the simulated animator proxies: inside a group `apply` runs when the group ends,
    // outside one at once.
    void animate(std::function<void()> apply);

    const std::vector<RecordedGroup>& groups() const { return groups_; }

private:
    SimRunLoop& runLoop_;
    // The changes of each group being run, innermost last.
    std::vector<std::vector<std::function<void()>>> open_;
    std::vector<RecordedGroup> groups_;
};

} // namespace velquin
