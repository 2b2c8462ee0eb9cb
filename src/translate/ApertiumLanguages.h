#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velquin {

// Apertium's name (ISO 639-3, e.g. "spa") for a language code of the catalogue or of the
// language guess (two letters, e.g. "es"; "zh-CN" and the like too); none for a language
// Apertium has no name for here.
std::optional<std::string> apertiumLanguage(std::string_view code);

} // namespace velquin
