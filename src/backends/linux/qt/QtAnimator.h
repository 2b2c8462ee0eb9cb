#pragma once

#include "platform/ports/Animator.h"

#include <QObject>
#include <QVariantAnimation>
#include <functional>
#include <vector>

namespace velquin {

// Animation groups on Qt's animation framework. Animator proxies call `animate`: inside a group
// the change runs as an animation of the group, outside one it takes effect at once. A group's
// completion handler runs once all its animations have ended or were stopped; a group with no
// animations completes after its duration.
class QtAnimator final : public Animator {
public:
    void runAnimationGroup(const AnimationGroup& group, const std::function<void()>& changes,
                           std::function<void()> completionHandler) override;

    // Moves a value from `from` to `to`, calling `apply` with each step. Returns the running
    // animation, which the caller may stop to replace it, or null when the change was applied at
    // once.
    QVariantAnimation* animate(double from, double to, std::function<void(double)> apply);

private:
    struct OpenGroup {
        AnimationGroup group;
        std::vector<QVariantAnimation*> animations;
    };

    QObject context_;
    // The groups whose changes are running, innermost last.
    std::vector<OpenGroup> open_;
};

} // namespace velquin
