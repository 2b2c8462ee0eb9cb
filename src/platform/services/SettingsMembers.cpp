#include "platform/services/SettingsMembers.h"

#include <nlohmann/json.hpp>

namespace velquin {
namespace {

const SettingsMember members[] = {
    {"translationHost", &Settings::translationHost, true, "host of the translation endpoint"},
    {"translationClient", &Settings::translationClient, false,
     "the client value sent with each translation request"},
    {"translationClientFallbacks", &Settings::translationClientFallbacks, false,
     "client values tried when one is refused"},
    {"translationEngine", &Settings::translationEngine, true,
     "the engine: google, apertium (offline) or libretranslate"},
    {"fallbackEngine", &Settings::fallbackEngine, false,
     "an engine tried once when the chosen one fails; empty: none"},
    {"libreTranslateUrl", &Settings::libreTranslateUrl, true,
     "base URL of a LibreTranslate server (/translate is added)"},
    {"libreTranslateApiKey", &Settings::libreTranslateApiKey, false,
     "the server's API key, sent as api_key; never logged"},
    {"apertiumModesDirectory", &Settings::apertiumModesDirectory, false,
     "where the Apertium pairs are"},
    {"caBundlePath", &Settings::caBundlePath, false,
     "a PEM file of extra certificate authorities to trust"},
    {"analyticsBaseUrl", &Settings::analyticsBaseUrl, false,
     "HTTPS base URL of the analytics endpoint; empty: none"},
    {"updateFeedUrl", &Settings::updateFeedUrl, false,
     "HTTPS address of the update feed; empty: no update checks"},
};

} // namespace

std::span<const SettingsMember> settingsMembers() {
    return members;
}

std::vector<SettingsMemberLine> settingsMemberLines(const Settings& settings,
                                                    std::span<const BackendSetting> backend) {
    std::vector<SettingsMemberLine> lines;
    for (const auto& member : members) {
        const auto value =
            std::visit([&settings](auto field) { return nlohmann::json(settings.*field).dump(); },
                       member.field);
        lines.push_back({member.name, value, member.meaning});
    }
    for (const auto& member : backend) {
        lines.push_back({member.name, nlohmann::json(*member.value).dump(), member.meaning});
    }
    return lines;
}

} // namespace velquin
