#pragma once

#include "platform/ports/KeyEvents.h"
#include "platform/ports/RunLoop.h"
#include "platform/ports/Workspace.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>

namespace velquin {

// How long the popover of a desktop's trigger lasts. No key is held for it, so it stays until
// the user moves on: a key heard after the trigger, the frontmost application changing, or a
// timeout. A key counts only once it is up again and a short grace has passed with no second
// trigger, since the desktop's binding is itself keys Velquin may hear (KWin's Control tap
// fires on the release; a GNOME binding while its modifier is still down). Keys held when the
// trigger came are the binding's own: their releases do not count. Main thread only.
class TriggeredPopoverLife {
public:
    struct Services {
        RunLoop& runLoop;
        Workspace& workspace;
    };

    // How long after a key a second trigger is still taken for the binding's own.
    static constexpr double bindingGraceSeconds = 0.5;
    // How often the frontmost application is looked at: the workspace tells of no change.
    static constexpr double focusCheckSeconds = 0.25;

    // `ended` runs once the life has stopped by itself, so it may start another, with what
    // ended it in words for the log.
    TriggeredPopoverLife(Services services, std::function<void(const std::string& why)> ended);
    ~TriggeredPopoverLife();
    TriggeredPopoverLife(const TriggeredPopoverLife&) = delete;
    TriggeredPopoverLife& operator=(const TriggeredPopoverLife&) = delete;

    // `ownPid`: this program's process, whose own windows in front are not the user moving on
    // (a compositor that gives the popover the focus); 0 when unknown.
    void start(double timeoutSeconds, int ownPid);
    // Ends the life without `ended`; nothing when it is not running.
    void stop();
    bool isRunning() const { return running_; }

    // Every key event Velquin hears, also while no life runs: which keys are down when one
    // starts is known from them.
    void keyHeard(const FlagsChangedEvent& event);

private:
    void end(const std::string& why);
    void checkFocus();
    void cancel(std::optional<RunLoop::TimerId>& timer);

    Services services_;
    std::function<void(const std::string&)> ended_;
    bool running_ = false;
    // Keys down, as heard.
    std::set<std::uint16_t> held_;
    // Keys pressed since the start and not yet released.
    std::set<std::uint16_t> pressedSinceStart_;
    std::optional<int> frontmostPid_;
    int ownPid_ = 0;
    std::optional<RunLoop::TimerId> timeout_;
    std::optional<RunLoop::TimerId> grace_;
    std::optional<RunLoop::TimerId> focusCheck_;
};

} // namespace velquin
