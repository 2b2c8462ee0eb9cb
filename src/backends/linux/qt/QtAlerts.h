#pragma once

#include "platform/ports/Alerts.h"

namespace velquin {

// Alerts as application-modal message boxes above every window. Closing one without a button
// answers as its alternate button, or as its default one when it has no alternate.
class QtAlerts final : public Alerts {
public:
    AlertResponse runModal(const Alert& alert) override;
};

} // namespace velquin
