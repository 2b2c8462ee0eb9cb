#pragma once

#include "backends/sim/SimJournal.h"
#include "platform/ports/ProcessTrust.h"

namespace velquin {

// Accessibility access as a test grants and withdraws it; untrusted at first, as after an
// installation.
class SimProcessTrust final : public ProcessTrust {
public:
    explicit SimProcessTrust(SimJournal& journal)
        : journal_(journal) {}

    bool isProcessTrusted() override {
        journal_.record("isProcessTrusted");
        return trusted_;
    }
    bool isProcessTrustedPromptingUser() override {
        journal_.record("isProcessTrustedPromptingUser");
        if (!trusted_) {
            ++systemPromptsShown_;
        }
        return trusted_;
    }

    void setTrusted(bool trusted) { trusted_ = trusted; }
    // How often the system showed its own request dialog.
    int systemPromptsShown() const { return systemPromptsShown_; }

private:
    SimJournal& journal_;
    bool trusted_ = false;
    int systemPromptsShown_ = 0;
};

} // namespace velquin
