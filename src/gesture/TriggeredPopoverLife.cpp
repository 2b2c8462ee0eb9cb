#include "gesture/TriggeredPopoverLife.h"

namespace velquin {
namespace {

// The modifier each key code sets; no value for a key the gesture does not name.
std::optional<std::uint64_t> flagOfKey(std::uint16_t keyCode) {
    switch (keyCode) {
    case KeyCode::LeftControl:
    case KeyCode::RightControl:
        return ModifierFlags::Control;
    case KeyCode::LeftOption:
    case KeyCode::RightOption:
        return ModifierFlags::Option;
    case 54:
    case 55:
        return ModifierFlags::Command;
    case 56:
    case 60:
        return ModifierFlags::Shift;
    case 63:
        return ModifierFlags::Function;
    default:
        return std::nullopt;
    }
}

std::optional<int> pidOf(const std::optional<RunningApplication>& application) {
    return application ? std::optional<int>(application->pid) : std::nullopt;
}

} // namespace

TriggeredPopoverLife::TriggeredPopoverLife(Services services,
                                           std::function<void(const std::string& why)> ended)
    : services_(services)
    , ended_(std::move(ended)) {}

TriggeredPopoverLife::~TriggeredPopoverLife() {
    stop();
}

void TriggeredPopoverLife::start(double timeoutSeconds, int ownPid) {
    stop();
    running_ = true;
    ownPid_ = ownPid;
    pressedSinceStart_.clear();
    frontmostPid_ = pidOf(services_.workspace.frontmostApplication());
    timeout_ = services_.runLoop.scheduleTimer(timeoutSeconds, [this] {
        timeout_.reset();
        end("its time is up");
    });
    focusCheck_ = services_.runLoop.scheduleTimer(focusCheckSeconds, [this] { checkFocus(); });
}

void TriggeredPopoverLife::stop() {
    running_ = false;
    cancel(timeout_);
    cancel(grace_);
    cancel(focusCheck_);
}

void TriggeredPopoverLife::cancel(std::optional<RunLoop::TimerId>& timer) {
    if (timer) {
        services_.runLoop.cancelTimer(*timer);
        timer.reset();
    }
}

void TriggeredPopoverLife::end(const std::string& why) {
    stop();
    ended_(why);
}

void TriggeredPopoverLife::checkFocus() {
    focusCheck_.reset();
    const auto frontmost = pidOf(services_.workspace.frontmostApplication());
    if (frontmost != frontmostPid_ && (ownPid_ == 0 || frontmost != ownPid_)) {
        end("the application in front changed from " +
            (frontmostPid_ ? std::to_string(*frontmostPid_) : std::string("none")) + " to " +
            (frontmost ? std::to_string(*frontmost) : std::string("none")));
        return;
    }
    focusCheck_ = services_.runLoop.scheduleTimer(focusCheckSeconds, [this] { checkFocus(); });
}

void TriggeredPopoverLife::keyHeard(const FlagsChangedEvent& event) {
    const auto flag = flagOfKey(event.keyCode);
    const bool wasDown = held_.contains(event.keyCode);
    // A key's own flag may stay set at its release while the other side's key holds it.
    const bool press = flag ? ((event.modifierFlags & *flag) != 0 && !wasDown) : !wasDown;
    if (press) {
        held_.insert(event.keyCode);
    } else {
        held_.erase(event.keyCode);
    }
    if (!running_) {
        return;
    }
    if (press) {
        // Nothing ends while the key is down: the binding may fire at its release.
        pressedSinceStart_.insert(event.keyCode);
        cancel(grace_);
        return;
    }
    if (pressedSinceStart_.erase(event.keyCode) == 0 || !pressedSinceStart_.empty()) {
        return;
    }
    cancel(grace_);
    grace_ = services_.runLoop.scheduleTimer(bindingGraceSeconds, [this] {
        grace_.reset();
        end("a key was pressed");
    });
}

} // namespace velquin
