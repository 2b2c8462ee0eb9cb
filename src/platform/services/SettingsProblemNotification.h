#pragma once

#include "platform/ports/UserNotifications.h"
#include "platform/services/Settings.h"

#include <optional>

namespace velquin {

// What the user is told at start of what is wrong with the settings; none when nothing is.
std::optional<UserNotification> settingsProblemNotification(const Settings& settings);

} // namespace velquin
