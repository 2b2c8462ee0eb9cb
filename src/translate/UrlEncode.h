#pragma once

#include <string>
#include <string_view>

namespace velquin {

// Percent-encodes the UTF-8 bytes of `text` (up to a U+0000) for a query value: unreserved
// characters stay, a space becomes "+", every other byte becomes "%XX" in upper-case hex.
std::string urlEncode(std::u16string_view text);

} // namespace velquin
