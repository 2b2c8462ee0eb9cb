#pragma once

#include "app/TypingMode.h"
#include "backends/sim/SimJournal.h"

namespace velquin {

// Stands in for the typing mode: notes in the shell's journal when start-up wires it.
class RecordingTypingMode final : public TypingMode {
public:
    explicit RecordingTypingMode(SimJournal& journal)
        : journal_(journal) {}
    void registerTypingModeObserver() override { journal_.record("registerTypingModeObserver"); }

private:
    SimJournal& journal_;
};

} // namespace velquin
