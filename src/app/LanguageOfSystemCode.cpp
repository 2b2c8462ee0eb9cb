#include "app/LanguageOfSystemCode.h"

#include <algorithm>
#include <array>
#include <utility>

namespace velquin {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 3> catalogueSpellings{{
    {"he", "iw"},
    {"nb", "no"},
    {"nn", "no"},
}};
constexpr std::array<std::string_view, 3> traditionalChineseRegions{"TW", "HK", "MO"};

// The subtag before the first '-' and what follows that '-'.
std::pair<std::string_view, std::string_view> firstSubtag(std::string_view code) {
    const auto dash = code.find('-');
    if (dash == std::string_view::npos) {
        return {code, {}};
    }
    return {code.substr(0, dash), code.substr(dash + 1)};
}

// `subtags` follow "zh": a script of four letters, or a region.
bool writesTraditionalChinese(std::string_view subtags) {
    const auto second = firstSubtag(subtags).first;
    if (second.size() == 4) {
        return second == "Hant";
    }
    return std::find(traditionalChineseRegions.begin(), traditionalChineseRegions.end(), second) !=
           traditionalChineseRegions.end();
}

} // namespace

std::string catalogueCodeOfLanguage(std::string_view systemCode) {
    const auto [language, rest] = firstSubtag(systemCode);
    if (language == "zh") {
        return writesTraditionalChinese(rest) ? "zh-TW" : "zh-CN";
    }
    for (const auto& [spoken, catalogued] : catalogueSpellings) {
        if (language == spoken) {
            return std::string(catalogued);
        }
    }
    return std::string(language);
}

} // namespace velquin
