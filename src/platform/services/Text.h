#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velquin {

// The product keeps text as UTF-16; these convert at the edges. A lone surrogate becomes U+FFFD.
std::string toUtf8(std::u16string_view text);
// Invalid UTF-8 sequences become U+FFFD.
std::u16string toUtf16(std::string_view utf8);
// No value when `utf8` is not valid UTF-8.
std::optional<std::u16string> decodeUtf8(std::string_view utf8);
// The longest start of `utf8` within `maxBytes` that does not end inside a UTF-8 sequence.
std::string_view utf8PrefixWithin(std::string_view utf8, std::size_t maxBytes);

} // namespace velquin
