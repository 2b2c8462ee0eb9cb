#pragma once

#include <string_view>

namespace velquin {

// True when `text` is an absolute URI by RFC 3986: a scheme, then an authority, path, query
// and fragment made only of the characters each part allows, with every "%" starting a
// two-hex-digit escape. Spaces, controls, non-ASCII bytes and characters such as "|" are
// refused anywhere, as a strict URL parser refuses them.
bool isValidUrl(std::string_view text);

} // namespace velquin
