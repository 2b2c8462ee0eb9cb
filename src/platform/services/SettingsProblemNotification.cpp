#include "platform/services/SettingsProblemNotification.h"

#include "platform/services/Text.h"

namespace velquin {

std::optional<UserNotification> settingsProblemNotification(const Settings& settings) {
    if (settings.problems.empty()) {
        return std::nullopt;
    }
    std::u16string message;
    // Appended piece by piece: GCC 12 at -O3 warns, wrongly, that `literal + std::u16string`
    // may copy overlapping memory (-Wrestrict, GCC bug 105329).
    for (const auto& problem : settings.problems) {
        if (!message.empty()) {
            message += u'\n';
        }
        message += toUtf16(problem);
        message += u'.';
    }
    return UserNotification{settings.unusableBecause ? u"Velquin cannot use its settings"
                                                     : u"Velquin cannot use some of its settings",
                            message};
}

} // namespace velquin
