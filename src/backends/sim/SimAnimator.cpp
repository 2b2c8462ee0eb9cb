#include "backends/sim/SimAnimator.h"

namespace velquin {

void SimAnimator::runAnimationGroup(const AnimationGroup& group,
                                    const std::function<void()>& changes,
                                    std::function<void()> completionHandler) {
    groups_.push_back({group, runLoop_.uptime()});
    open_.emplace_back();
    if (changes) {
        changes();
    }
    auto animated = std::move(open_.back());
    open_.pop_back();
    runLoop_.scheduleTimer(group.duration, [animated = std::move(animated),
                                            completionHandler = std::move(completionHandler)] {
        for (const auto& apply : animated) {
            apply();
        }
        if (completionHandler) {
            completionHandler();
        }
    });
}

void SimAnimator::animate(std::function<void()> apply) {
    if (open_.empty()) {
        apply();
        return;
    }
    open_.back().push_back(std::move(apply));
}

} // namespace velquin
