#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace velquin {

using PreferenceData = std::vector<std::uint8_t>;
using PreferenceValue = std::variant<bool, std::int64_t, double, std::string, PreferenceData>;

} // namespace velquin
