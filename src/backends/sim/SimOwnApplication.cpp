#include "backends/sim/SimOwnApplication.h"

namespace velquin {

void SimOwnApplication::run(ApplicationDelegate& delegate) {
    delegate_ = &delegate;
    journal_.record("applicationDidFinishLaunching");
    delegate.applicationDidFinishLaunching();
}

void SimOwnApplication::activateIgnoringOtherApps(bool ignoringOtherApps) {
    journal_.record(ignoringOtherApps ? "activateIgnoringOtherApps" : "activate");
}

void SimOwnApplication::terminate() {
    // A real process is gone after the first call.
    if (terminated_) {
        return;
    }
    terminated_ = true;
    journal_.record("terminate");
    if (delegate_ != nullptr) {
        delegate_->applicationWillTerminate();
    }
}

void SimOwnApplication::closeLastWindow() {
    if (delegate_ != nullptr && delegate_->applicationShouldTerminateAfterLastWindowClosed()) {
        terminate();
    }
}

} // namespace velquin
