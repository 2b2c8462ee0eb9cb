#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace velquin {

// Parses a JSON text whose arrays and objects nest at most `maxDepth` deep. Deeper text is
// refused before anything is built: a file of nothing but "[" would otherwise take a hundred
// times its size in memory. On failure `problem` says why.
std::optional<nlohmann::json> parseShallowJson(std::string_view text, std::size_t maxDepth,
                                               std::string& problem);

} // namespace velquin
