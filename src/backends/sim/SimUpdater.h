#pragma once

#include "backends/sim/SimJournal.h"
#include "platform/ports/Updater.h"

#include <vector>

namespace velquin {

// Records the checks asked for; it never reaches a feed.
class SimUpdater final : public Updater {
public:
    explicit SimUpdater(SimJournal& journal)
        : journal_(journal) {}

    void setSendsSystemProfile(bool sendsSystemProfile) override {
        journal_.record("setSendsSystemProfile");
        sendsSystemProfile_ = sendsSystemProfile;
    }
    void checkForUpdatesInBackground() override {
        journal_.record("checkForUpdatesInBackground");
        ++backgroundChecks_;
    }
    void checkForUpdates(const MenuItem* sender) override {
        journal_.record("checkForUpdates");
        userChecks_.push_back(sender);
    }

    bool sendsSystemProfile() const { return sendsSystemProfile_; }
    int backgroundChecks() const { return backgroundChecks_; }
    // The sender of each user-initiated check, compared, never followed.
    const std::vector<const MenuItem*>& userChecks() const { return userChecks_; }

private:
    SimJournal& journal_;
    bool sendsSystemProfile_ = false;
    int backgroundChecks_ = 0;
    std::vector<const MenuItem*> userChecks_;
};

} // namespace velquin
