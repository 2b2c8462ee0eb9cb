#include "UpdateCheckAlert.h"

#include <QString>

namespace velquin {
namespace {

std::u16string text(const std::string& utf8) {
    return QString::fromStdString(utf8).toStdU16String();
}

} // namespace

Alert updateCheckAlert(const UpdateCheckResult& result, std::string_view runningVersion) {
    using Outcome = UpdateCheckResult::Outcome;
    switch (result.outcome) {
    case Outcome::UpToDate:
        return {u"You're up to date!",
                u"Velquin " + text(std::string(runningVersion)) +
                    u" is the newest version available.",
                std::nullopt, std::nullopt, std::nullopt};
    case Outcome::UpdateAvailable:
        return {u"A new version of Velquin is available!",
                u"Velquin " + text(result.version) + u" is available at " + text(result.url) +
                    u". You have " + text(std::string(runningVersion)) + u".",
                std::nullopt, std::nullopt, std::nullopt};
    case Outcome::CouldNotCheck:
        break;
    }
    return {u"Velquin could not check for updates", text(result.problem), std::nullopt,
            std::nullopt, std::nullopt};
}

} // namespace velquin
