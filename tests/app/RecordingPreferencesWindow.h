#pragma once

#include "app/KeyboardPreferencesWindow.h"
#include "backends/sim/SimJournal.h"

namespace velquin {

// Stands in for the keyboard-preferences window: notes in the shell's journal what is asked.
class RecordingPreferencesWindow final : public KeyboardPreferencesWindow {
public:
    explicit RecordingPreferencesWindow(SimJournal& journal)
        : journal_(journal) {}
    void loadWindow() override { journal_.record("loadWindow"); }
    void showWindow() override { journal_.record("showWindow"); }

private:
    SimJournal& journal_;
};

} // namespace velquin
