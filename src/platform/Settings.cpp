#include "platform/Settings.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace velquin {

Settings loadSettings(const std::filesystem::path& file, Log& log) {
    Settings settings;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return settings;
    }
    std::stringstream contents;
    contents << in.rdbuf();
    const auto document = nlohmann::json::parse(contents.str(), nullptr, false);
    if (!document.is_object()) {
        log.write("Settings file " + file.string() + " is not a JSON object; using defaults");
        return settings;
    }
    const std::pair<const char*, std::string*> members[] = {
        {"translationHost", &settings.translationHost},
        {"translationClient", &settings.translationClient},
        {"translationEngine", &settings.translationEngine},
        {"fallbackEngine", &settings.fallbackEngine},
        {"libreTranslateUrl", &settings.libreTranslateUrl},
        {"libreTranslateApiKey", &settings.libreTranslateApiKey},
        {"apertiumModesDirectory", &settings.apertiumModesDirectory},
        {"caBundlePath", &settings.caBundlePath},
        {"analyticsBaseUrl", &settings.analyticsBaseUrl},
        {"updateFeedUrl", &settings.updateFeedUrl},
        {"fnKey", &settings.fnKey},
    };
    for (const auto& [name, target] : members) {
        if (!document.contains(name)) {
            continue;
        }
        if (document[name].is_string()) {
            *target = document[name].get<std::string>();
        } else {
            log.write(std::string("Settings member ") + name +
                      " is not a string; using its default");
        }
    }
    if (const auto fallbacks = document.find("translationClientFallbacks");
        fallbacks != document.end()) {
        const bool allStrings =
            fallbacks->is_array() && std::all_of(fallbacks->begin(), fallbacks->end(),
                                                 [](const auto& each) { return each.is_string(); });
        if (allStrings) {
            settings.translationClientFallbacks = fallbacks->get<std::vector<std::string>>();
        } else {
            log.write("Settings member translationClientFallbacks is not an array of strings; "
                      "using its default");
        }
    }
    return settings;
}

} // namespace velquin
