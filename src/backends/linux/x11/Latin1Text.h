#pragma once

#include <string>
#include <string_view>

namespace velquin {

// X's STRING type: each byte is the Latin-1 character of the same number.
std::string latin1ToUtf8(std::string_view latin1);

} // namespace velquin
