#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velquin {

// The languages `text` (UTF-8) is most likely written in, likeliest first, as two-letter codes
// ("en", "es"); empty when none is recognised.
std::vector<std::string> guessLanguages(std::string_view text);

} // namespace velquin
