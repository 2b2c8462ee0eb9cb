#pragma once

#include "platform/ports/RunLoop.h"
#include "platform/services/PreferencesStore.h"

#include <optional>

namespace velquin {

// Writes the preferences to their file shortly after each change, so that a counter or a
// recorded shortcut survives the process being killed. A burst of changes is one write: the
// first change arms a timer and the write takes all changes made until it fires, so a steady
// stream of changes is still written every `delaySeconds`. Main thread only.
class PreferencesAutosave {
public:
    static constexpr double defaultDelaySeconds = 0.5;

    PreferencesAutosave(RunLoop& runLoop, PreferencesStore& preferences,
                        double delaySeconds = defaultDelaySeconds);
    ~PreferencesAutosave();
    PreferencesAutosave(const PreferencesAutosave&) = delete;
    PreferencesAutosave& operator=(const PreferencesAutosave&) = delete;

    // Writes now, in place of any write still to come.
    bool writeNow();

private:
    void scheduleWrite();

    RunLoop& runLoop_;
    PreferencesStore& preferences_;
    double delaySeconds_;
    std::optional<RunLoop::TimerId> pendingWrite_;
};

} // namespace velquin
