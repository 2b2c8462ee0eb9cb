#pragma once

#include "backends/sim/SimJournal.h"
#include "platform/ports/Alerts.h"

#include <deque>
#include <functional>
#include <vector>

namespace velquin {

// Modal alerts answered as a test scripts them: queued answers in order, then the default
// button. A test may look at the world while an alert is up.
class SimAlerts final : public Alerts {
public:
    explicit SimAlerts(SimJournal& journal)
        : journal_(journal) {}

    AlertResponse runModal(const Alert& alert) override;

    void answerNext(AlertResponse response) { answers_.push_back(response); }
    // Runs while each alert is up, before it is answered.
    std::function<void(const Alert&)> whileShown;
    const std::vector<Alert>& shown() const { return shown_; }

private:
    SimJournal& journal_;
    std::deque<AlertResponse> answers_;
    std::vector<Alert> shown_;
};

} // namespace velquin
