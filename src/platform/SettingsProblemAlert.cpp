#include "platform/SettingsProblemAlert.h"

#include "platform/Text.h"

namespace velquin {

std::optional<Alert> settingsProblemAlert(const Settings& settings) {
    if (settings.problems.empty()) {
        return std::nullopt;
    }
    std::u16string details;
    for (const auto& problem : settings.problems) {
        details += (details.empty() ? u"" : u"\n\n") + toUtf16(problem) + u".";
    }
    return Alert{settings.unusableBecause ? u"Velquin cannot translate: its settings cannot be used"
                                          : u"Some of Velquin's settings cannot be used",
                 details, std::nullopt, std::nullopt, std::nullopt};
}

} // namespace velquin
