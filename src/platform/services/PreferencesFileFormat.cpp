#include "platform/services/PreferencesFileFormat.h"

#include "platform/services/BoundedJson.h"
#include "platform/services/Text.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

namespace velquin {
namespace {

// File layout: {"format": 1, "values": {"key": {"type": "bool|integer|real|string|data",
// "value": ...}}}; data is stored as lower-case hexadecimal.
constexpr std::uint64_t fileFormat = 1;
// The layout is three levels deep; anything much deeper is not a preferences file.
constexpr std::size_t maxDepth = 16;
// Log lines name a few of the entries left out, each cut short.
constexpr std::size_t namedEntries = 5;
constexpr std::size_t keyLengthInProblems = 64;

std::string toHex(const PreferenceData& data) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(data.size() * 2);
    for (const auto byte : data) {
        hex.push_back(digits[byte >> 4]);
        hex.push_back(digits[byte & 0xF]);
    }
    return hex;
}

std::optional<std::uint8_t> hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return static_cast<std::uint8_t>(c - '0');
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<std::uint8_t>(c - 'a' + 10);
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<std::uint8_t>(c - 'A' + 10);
    }
    return std::nullopt;
}

std::optional<PreferenceData> fromHex(const std::string& hex) {
    if (hex.size() % 2 != 0) {
        return std::nullopt;
    }
    PreferenceData data;
    data.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const auto high = hexDigit(hex[i]);
        const auto low = hexDigit(hex[i + 1]);
        if (!high || !low) {
            return std::nullopt;
        }
        data.push_back(static_cast<std::uint8_t>(*high << 4 | *low));
    }
    return data;
}

nlohmann::json encode(const PreferenceValue& value) {
    return std::visit(
        [](const auto& v) -> nlohmann::json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) {
                return {{"type", "bool"}, {"value", v}};
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                return {{"type", "integer"}, {"value", v}};
            } else if constexpr (std::is_same_v<T, double>) {
                return {{"type", "real"}, {"value", v}};
            } else if constexpr (std::is_same_v<T, std::string>) {
                return {{"type", "string"}, {"value", v}};
            } else {
                return {{"type", "data"}, {"value", toHex(v)}};
            }
        },
        value);
}

std::optional<PreferenceValue> decode(const nlohmann::json& entry) {
    if (!entry.is_object() || !entry.contains("type") || !entry.contains("value")) {
        return std::nullopt;
    }
    const auto& type = entry["type"];
    const auto& value = entry["value"];
    if (type == "bool" && value.is_boolean()) {
        return value.get<bool>();
    }
    if (type == "integer" && value.is_number_integer()) {
        if (value.is_number_unsigned() &&
            value.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max()) {
            return std::nullopt;
        }
        return value.get<std::int64_t>();
    }
    if (type == "real" && value.is_number() && std::isfinite(value.get<double>())) {
        return value.get<double>();
    }
    if (type == "string" && value.is_string()) {
        return value.get<std::string>();
    }
    if (type == "data" && value.is_string()) {
        if (auto data = fromHex(value.get_ref<const std::string&>())) {
            return *data;
        }
    }
    return std::nullopt;
}

bool hasLayout(const nlohmann::json& document) {
    if (!document.is_object() || !document.contains("format") || !document.contains("values")) {
        return false;
    }
    const auto& format = document["format"];
    return format.is_number_unsigned() && format.get<std::uint64_t>() == fileFormat &&
           document["values"].is_object();
}

} // namespace

PreferencesFileContents parsePreferencesFile(std::string_view text) {
    PreferencesFileContents contents;
    const auto document = parseBoundedJson(text, maxDepth, contents.problem);
    if (!document) {
        contents.problem = "not JSON (" + contents.problem + ")";
        return contents;
    }
    if (!hasLayout(*document)) {
        contents.problem = "not a preferences file of format " + std::to_string(fileFormat);
        return contents;
    }
    std::size_t leftOut = 0;
    std::string names;
    for (const auto& [key, entry] : (*document)["values"].items()) {
        if (auto value = decode(entry)) {
            contents.values.emplace(key, std::move(*value));
            continue;
        }
        if (++leftOut <= namedEntries) {
            if (!names.empty()) {
                names += ", ";
            }
            names += utf8PrefixWithin(key, keyLengthInProblems);
        }
    }
    if (leftOut > 0) {
        contents.problem = std::to_string(leftOut) + " entries cannot be read (" + names +
                           (leftOut > namedEntries ? ", ...)" : ")");
    }
    return contents;
}

std::string serializePreferencesFile(const std::map<std::string, PreferenceValue>& values) {
    nlohmann::json entries = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        entries[key] = encode(value);
    }
    const nlohmann::json document = {{"format", fileFormat}, {"values", entries}};
    return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

} // namespace velquin
