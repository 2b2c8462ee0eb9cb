#include "translate/ApertiumLanguages.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace velquin {
namespace {

// Sorted by code. Serbian, Croatian and Bosnian share Apertium's Serbo-Croatian data.
constexpr std::pair<std::string_view, std::string_view> names[] = {
    {"af", "afr"}, {"an", "arg"}, {"ar", "ara"}, {"be", "bel"}, {"bg", "bul"}, {"br", "bre"},
    {"bs", "hbs"}, {"ca", "cat"}, {"co", "cos"}, {"cs", "ces"}, {"cy", "cym"}, {"da", "dan"},
    {"de", "deu"}, {"el", "ell"}, {"en", "eng"}, {"eo", "epo"}, {"es", "spa"}, {"et", "est"},
    {"eu", "eus"}, {"fa", "fas"}, {"fi", "fin"}, {"fo", "fao"}, {"fr", "fra"}, {"ga", "gle"},
    {"gd", "gla"}, {"gl", "glg"}, {"he", "heb"}, {"hi", "hin"}, {"hr", "hbs"}, {"hu", "hun"},
    {"id", "ind"}, {"is", "isl"}, {"it", "ita"}, {"iw", "heb"}, {"ja", "jpn"}, {"kk", "kaz"},
    {"ko", "kor"}, {"lt", "lit"}, {"lv", "lav"}, {"mk", "mkd"}, {"ms", "msa"}, {"mt", "mlt"},
    {"nb", "nob"}, {"nl", "nld"}, {"nn", "nno"}, {"no", "nob"}, {"oc", "oci"}, {"pl", "pol"},
    {"pt", "por"}, {"ro", "ron"}, {"ru", "rus"}, {"sc", "srd"}, {"se", "sme"}, {"sk", "slk"},
    {"sl", "slv"}, {"sq", "sqi"}, {"sr", "hbs"}, {"sv", "swe"}, {"th", "tha"}, {"tr", "tur"},
    {"tt", "tat"}, {"uk", "ukr"}, {"ur", "urd"}, {"zh", "zho"},
};

} // namespace

std::optional<std::string> apertiumLanguage(std::string_view code) {
    // "zh-CN", "pt-BR": the language is what comes before the region.
    const auto language = code.substr(0, code.find('-'));
    const auto found =
        std::lower_bound(std::begin(names), std::end(names), language,
                         [](const auto& entry, std::string_view key) { return entry.first < key; });
    if (found == std::end(names) || found->first != language) {
        return std::nullopt;
    }
    return std::string(found->second);
}

} // namespace velquin
