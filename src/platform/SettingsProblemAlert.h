#pragma once

#include "platform/Alerts.h"
#include "platform/Settings.h"

#include <optional>

namespace velquin {

// The alert that tells the user at start what is wrong with the settings; none when nothing is.
std::optional<Alert> settingsProblemAlert(const Settings& settings);

} // namespace velquin
