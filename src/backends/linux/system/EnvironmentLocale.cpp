#include "backends/linux/system/EnvironmentLocale.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace velquin {
namespace {

// "pt_BR.UTF-8" and "sr_RS@latin" to "pt-BR" and "sr-RS"; none for the C locale or nothing.
std::optional<std::string> languageTag(const std::string& locale) {
    std::string tag = locale.substr(0, locale.find_first_of(".@"));
    if (tag.empty() || tag == "C" || tag == "POSIX") {
        return std::nullopt;
    }
    std::replace(tag.begin(), tag.end(), '_', '-');
    return tag;
}

std::string environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

} // namespace

std::vector<std::string> preferredLanguagesFrom(const std::string& language,
                                                const std::string& lcAll,
                                                const std::string& lcMessages,
                                                const std::string& lang) {
    const std::string& locale = !lcAll.empty() ? lcAll : !lcMessages.empty() ? lcMessages : lang;
    std::vector<std::string> names;
    if (languageTag(locale)) {
        for (std::size_t start = 0; start <= language.size();) {
            const auto end = std::min(language.find(':', start), language.size());
            names.push_back(language.substr(start, end - start));
            start = end + 1;
        }
    }
    names.push_back(locale);

    std::vector<std::string> languages;
    for (const auto& name : names) {
        const auto tag = languageTag(name);
        if (tag && std::find(languages.begin(), languages.end(), *tag) == languages.end()) {
            languages.push_back(*tag);
        }
    }
    return languages;
}

std::vector<std::string> EnvironmentLocale::preferredLanguages() const {
    return preferredLanguagesFrom(environmentValue("LANGUAGE"), environmentValue("LC_ALL"),
                                  environmentValue("LC_MESSAGES"), environmentValue("LANG"));
}

} // namespace velquin
