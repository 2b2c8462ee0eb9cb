#include "app/PreferencesAutosave.h"

namespace velquin {

PreferencesAutosave::PreferencesAutosave(RunLoop& runLoop, PreferencesStore& preferences,
                                         double delaySeconds)
    : runLoop_(runLoop)
    , preferences_(preferences)
    , delaySeconds_(delaySeconds) {
    preferences_.onChange([this] { scheduleWrite(); });
}

PreferencesAutosave::~PreferencesAutosave() {
    preferences_.onChange({});
    if (pendingWrite_) {
        runLoop_.cancelTimer(*pendingWrite_);
    }
}

bool PreferencesAutosave::writeNow() {
    if (pendingWrite_) {
        runLoop_.cancelTimer(*pendingWrite_);
        pendingWrite_.reset();
    }
    return preferences_.synchronize();
}

void PreferencesAutosave::scheduleWrite() {
    if (pendingWrite_) {
        return;
    }
    pendingWrite_ = runLoop_.scheduleTimer(delaySeconds_, [this] {
        pendingWrite_.reset();
        preferences_.synchronize();
    });
}

} // namespace velquin
