#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace velquin {

// Parses standard JSON, any value allowed at the top level. Input nested deeper than
// `maxDepth` arrays and objects fails like a syntax error, so hostile input cannot exhaust the
// stack of code that walks the result. On failure `error` says why.
std::optional<nlohmann::json> parseBoundedJson(std::string_view text, std::size_t maxDepth,
                                               std::string& error);

} // namespace velquin
