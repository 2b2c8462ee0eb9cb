#pragma once

#include <functional>

namespace velquin {

enum class TimingFunction { Linear, EaseIn, EaseOut };

struct AnimationGroup {
    double duration = 0.25;
    TimingFunction timingFunction = TimingFunction::Linear;
    friend bool operator==(const AnimationGroup&, const AnimationGroup&) = default;
};

// Runs animation groups on the main thread.
class Animator {
public:
    virtual ~Animator() = default;
    // Runs `changes` at once; what it changes through animator proxies animates with `group`.
    // `completionHandler`, if any, runs on the main thread once those animations have ended,
    // never inside this call.
    virtual void runAnimationGroup(const AnimationGroup& group,
                                   const std::function<void()>& changes,
                                   std::function<void()> completionHandler) = 0;
};

} // namespace velquin
