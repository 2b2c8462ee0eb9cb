#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velquin {

// True when `string` holds at least one letter: a character of the Unicode general categories
// L or M. An empty string, and no string, give false.
bool containsLetters(const std::optional<std::u16string>& string);

// `string` without white space and line ends at either end: the Unicode general categories Zs,
// Zl and Zp, U+0009 to U+000D and U+0085.
std::u16string trimmingWhitespaceAndNewlines(std::u16string_view string);

} // namespace velquin
