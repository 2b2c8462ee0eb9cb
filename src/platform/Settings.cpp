#include "platform/Settings.h"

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
    return settings;
}

} // namespace velquin
