#pragma once

#include <string>
#include <string_view>

namespace velquin {

// The address of a translation request: the service detects the source language, the target
// code goes in as given, the text percent-encoded.
std::string translationAddress(std::string_view host, std::string_view client,
                               std::string_view targetLanguage, std::u16string_view text);

} // namespace velquin
