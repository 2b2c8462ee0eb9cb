#pragma once

#include <string>
#include <string_view>

namespace velquin {

// The text of an alert as shown on Linux: a paragraph (text between blank lines) that gives
// macOS-only directions is replaced by the Linux directions for the same thing; every other
// paragraph stays as it is.
std::u16string withLinuxDirections(std::u16string_view text);

} // namespace velquin
