#pragma once

#include <string>
#include <string_view>

namespace velquin {

// Plain UTF-8 text as Apertium's pipelines read it: the stream's reserved characters escaped,
// line breaks and tabs kept aside as blanks, and a full stop before each line break and at the
// end, so every line ends a sentence (the way back removes those stops again).
std::string toApertiumStream(std::string_view text);

// A pipeline's answer as plain text again: escapes undone, blanks put back, the added stops
// removed.
std::string fromApertiumStream(std::string_view stream);

} // namespace velquin
