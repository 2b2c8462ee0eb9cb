#pragma once

#include "backends/sim/SimJournal.h"
#include "platform/ports/AppMover.h"

namespace velquin {

// The application already runs from the Applications folder: the helper only records that it
// was asked.
class SimAppMover final : public AppMover {
public:
    explicit SimAppMover(SimJournal& journal)
        : journal_(journal) {}

    void moveToApplicationsFolderIfNecessary() override {
        journal_.record("moveToApplicationsFolderIfNecessary");
    }

private:
    SimJournal& journal_;
};

} // namespace velquin
