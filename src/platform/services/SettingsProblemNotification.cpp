#include "platform/services/SettingsProblemNotification.h"

#include "platform/services/Text.h"

namespace velquin {

std::optional<UserNotification> settingsProblemNotification(const Settings& settings) {
    if (settings.problems.empty()) {
        return std::nullopt;
    }
    std::u16string message;
    for (const auto& problem : settings.problems) {
        message += (message.empty() ? u"" : u"\n") + toUtf16(problem) + u".";
    }
    return UserNotification{settings.unusableBecause ? u"Velquin cannot use its settings"
                                                     : u"Velquin cannot use some of its settings",
                            message};
}

} // namespace velquin
