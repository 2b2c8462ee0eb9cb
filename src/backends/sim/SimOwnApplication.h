#pragma once

#include "backends/sim/SimJournal.h"
#include "platform/ports/Application.h"

namespace velquin {

// This program's own application object on the simulated desktop (not one of the other
// applications a test scripts). `run` returns once launching has finished; the test then runs
// the loop. After `terminate` the process counts as ended.
class SimOwnApplication final : public Application {
public:
    explicit SimOwnApplication(SimJournal& journal)
        : journal_(journal) {}

    void run(ApplicationDelegate& delegate) override;
    void activateIgnoringOtherApps(bool ignoringOtherApps) override;
    void terminate() override;

    // The user closes the application's last window.
    void closeLastWindow();

    bool isTerminated() const { return terminated_; }

private:
    SimJournal& journal_;
    ApplicationDelegate* delegate_ = nullptr;
    bool terminated_ = false;
};

} // namespace velquin
