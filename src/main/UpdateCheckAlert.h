#pragma once

#include "backends/linux/system/FeedUpdater.h"
#include "platform/ports/Alerts.h"

#include <string_view>

namespace velquin {

// The dialog that tells the user how an update check ended.
Alert updateCheckAlert(const UpdateCheckResult& result, std::string_view runningVersion);

} // namespace velquin
