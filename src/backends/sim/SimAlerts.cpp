#include "backends/sim/SimAlerts.h"

#include "platform/services/Text.h"

namespace velquin {

AlertResponse SimAlerts::runModal(const Alert& alert) {
    journal_.record("alert " + toUtf8(alert.messageText));
    shown_.push_back(alert);
    if (whileShown) {
        whileShown(alert);
    }
    if (answers_.empty()) {
        return AlertResponse::Default;
    }
    const auto answer = answers_.front();
    answers_.pop_front();
    return answer;
}

} // namespace velquin
