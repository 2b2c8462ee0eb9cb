#pragma once

#include <string>
#include <string_view>

namespace velquin {

// The catalogue's code for the language that a system language code names with a region or a
// script besides: "de-DE" and "pt-BR" give "de" and "pt", "sr-Latn-RS" gives "sr". Where the
// catalogue spells a language otherwise, its spelling: Hebrew is "iw", Norwegian Bokmål and
// Nynorsk are "no", and Chinese is "zh-CN" in the simplified script and "zh-TW" in the
// traditional one, told by the script subtag or, without one, by the region (Taiwan, Hong Kong
// and Macao write the traditional).
std::string catalogueCodeOfLanguage(std::string_view systemCode);

} // namespace velquin
