#include "app/LanguageCatalogue.h"

#include <iterator>
#include <string_view>

namespace velquin {
namespace {

struct Row {
    const char* code;
    const char16_t* name;
    // The two letters the flag's regional-indicator symbols spell.
    std::string_view region;
};

// Some flags are not the obvious ones (Arabic shows PS, Catalan shares Spain's, both Chinese
// rows show CN) and Hebrew's code is "iw": the service and the menus have always used these.
constexpr Row rows[] = {
    {"ar", u"Arabic", "PS"},
    {"bg", u"Bulgarian", "BG"},
    {"ca", u"Catalan", "ES"},
    {"zh-CN", u"Chinese (Simplified)", "CN"},
    {"zh-TW", u"Chinese (Traditional)", "CN"},
    {"hr", u"Croatian", "HR"},
    {"cs", u"Czech", "CZ"},
    {"da", u"Danish", "DK"},
    {"nl", u"Dutch", "NL"},
    {"en", u"English", "GB"},
    {"et", u"Estonian", "EE"},
    {"fi", u"Finnish", "FI"},
    {"fr", u"French", "FR"},
    {"de", u"German", "DE"},
    {"el", u"Greek", "GR"},
    {"iw", u"Hebrew", "IL"},
    {"hi", u"Hindi", "IN"},
    {"hu", u"Hungarian", "HU"},
    {"id", u"Indonesian", "ID"},
    {"it", u"Italian", "IT"},
    {"ja", u"Japanese", "JP"},
    {"ko", u"Korean", "KR"},
    {"lv", u"Latvian", "LV"},
    {"lt", u"Lithuanian", "LT"},
    {"no", u"Norwegian", "NO"},
    {"pl", u"Polish", "PL"},
    {"pt", u"Portuguese", "PT"},
    {"ro", u"Romanian", "RO"},
    {"ru", u"Russian", "RU"},
    {"sr", u"Serbian", "RS"},
    {"sk", u"Slovak", "SK"},
    {"sl", u"Slovenian", "SI"},
    {"es", u"Spanish", "ES"},
    {"sv", u"Swedish", "SE"},
    {"th", u"Thai", "TH"},
    {"tr", u"Turkish", "TR"},
    {"uk", u"Ukrainian", "UA"},
    {"vi", u"Vietnamese", "VN"},
};
static_assert(std::size(rows) == 38);

// Regional indicator symbol letter A is U+1F1E6; in UTF-16 each letter is a surrogate pair.
std::u16string flagOfRegion(std::string_view region) {
    std::u16string flag;
    for (const char letter : region) {
        flag += u'\xD83C';
        flag += static_cast<char16_t>(0xDDE6 + (letter - 'A'));
    }
    return flag;
}

} // namespace

std::vector<LanguageEntry> makeLanguageCatalogue() {
    std::vector<LanguageEntry> catalogue;
    catalogue.reserve(std::size(rows));
    for (const auto& row : rows) {
        catalogue.push_back({row.code, row.name, flagOfRegion(row.region)});
    }
    return catalogue;
}

} // namespace velquin
