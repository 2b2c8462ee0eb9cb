#pragma once

#include <cstddef>
#include <string_view>

namespace velquin {

// How many of the first UTF-16 code units of `text` a cut to at most `limit` of them keeps: the
// whole of a text that fits; otherwise everything before the character that would cross `limit`.
// A character is what the reader sees as one: never half of a surrogate pair, and a letter with
// its combining marks, an emoji with its modifier, variation selectors and joined parts, or a
// flag's two symbols stay together. Only a single such character longer than `limit` is cut
// inside, between two code points.
std::size_t lengthCutAtCharacterBoundary(std::u16string_view text, std::size_t limit);

} // namespace velquin
