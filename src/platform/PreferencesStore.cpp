#include "platform/PreferencesStore.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

namespace velquin {
namespace {

// File layout: {"format": 1, "values": {"key": {"type": "bool|integer|real|string|data",
// "value": ...}}}; data is stored as lower-case hexadecimal.
constexpr int fileFormat = 1;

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

std::optional<PreferenceData> fromHex(const std::string& hex) {
    if (hex.size() % 2 != 0) {
        return std::nullopt;
    }
    PreferenceData data;
    data.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        unsigned value = 0;
        std::istringstream digits(hex.substr(i, 2));
        if (!(digits >> std::hex >> value) || !digits.eof()) {
            return std::nullopt;
        }
        data.push_back(static_cast<std::uint8_t>(value));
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
        return value.get<std::int64_t>();
    }
    if (type == "real" && value.is_number()) {
        return value.get<double>();
    }
    if (type == "string" && value.is_string()) {
        return value.get<std::string>();
    }
    if (type == "data" && value.is_string()) {
        if (auto data = fromHex(value.get<std::string>())) {
            return *data;
        }
    }
    return std::nullopt;
}

} // namespace

PreferencesStore::PreferencesStore(Log& log, std::optional<std::filesystem::path> file)
    : log_(log)
    , file_(std::move(file)) {
    load();
}

void PreferencesStore::load() {
    std::error_code error;
    if (!file_ || !std::filesystem::exists(*file_, error)) {
        return;
    }
    std::ifstream in(*file_, std::ios::binary);
    std::stringstream contents;
    contents << in.rdbuf();
    const auto document = nlohmann::json::parse(contents.str(), nullptr, false);
    std::map<std::string, PreferenceValue> loaded;
    bool readable = in.good() && document.is_object() &&
                    document.value("format", 0) == fileFormat && document.contains("values") &&
                    document["values"].is_object();
    if (readable) {
        for (const auto& [key, entry] : document["values"].items()) {
            auto value = decode(entry);
            if (!value) {
                readable = false;
                break;
            }
            loaded.emplace(key, std::move(*value));
        }
    }
    if (readable) {
        values_ = std::move(loaded);
        return;
    }
    auto aside = *file_;
    aside += ".unreadable";
    std::filesystem::rename(*file_, aside, error);
    log_.write("Preferences file " + file_->string() + " is unreadable; starting from defaults" +
               (error ? std::string() : ", the old file is kept as " + aside.string()));
}

void PreferencesStore::registerDefaults(const std::map<std::string, PreferenceValue>& defaults) {
    for (const auto& [key, value] : defaults) {
        registered_.insert_or_assign(key, value);
    }
}

std::optional<PreferenceValue> PreferencesStore::objectForKey(const std::string& key) const {
    if (auto found = values_.find(key); found != values_.end()) {
        return found->second;
    }
    if (auto found = registered_.find(key); found != registered_.end()) {
        return found->second;
    }
    return std::nullopt;
}

bool PreferencesStore::boolForKey(const std::string& key) const {
    return integerForKey(key) != 0;
}

std::int64_t PreferencesStore::integerForKey(const std::string& key) const {
    const auto value = objectForKey(key);
    if (!value) {
        return 0;
    }
    if (const auto* flag = std::get_if<bool>(&*value)) {
        return *flag ? 1 : 0;
    }
    if (const auto* integer = std::get_if<std::int64_t>(&*value)) {
        return *integer;
    }
    if (const auto* real = std::get_if<double>(&*value)) {
        return static_cast<std::int64_t>(*real);
    }
    return 0;
}

std::optional<std::string> PreferencesStore::stringForKey(const std::string& key) const {
    const auto value = objectForKey(key);
    if (const auto* text = value ? std::get_if<std::string>(&*value) : nullptr) {
        return *text;
    }
    return std::nullopt;
}

std::optional<PreferenceData> PreferencesStore::dataForKey(const std::string& key) const {
    const auto value = objectForKey(key);
    if (const auto* data = value ? std::get_if<PreferenceData>(&*value) : nullptr) {
        return *data;
    }
    return std::nullopt;
}

void PreferencesStore::setObject(const std::string& key, PreferenceValue value) {
    values_.insert_or_assign(key, std::move(value));
    changed();
}

void PreferencesStore::removeObjectForKey(const std::string& key) {
    if (values_.erase(key) != 0) {
        changed();
    }
}

void PreferencesStore::changed() const {
    if (changeHandler_) {
        changeHandler_();
    }
}

bool PreferencesStore::synchronize() {
    if (!file_) {
        return true;
    }
    nlohmann::json entries = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        entries[key] = encode(value);
    }
    const nlohmann::json document = {{"format", fileFormat}, {"values", entries}};
    std::error_code error;
    std::filesystem::create_directories(file_->parent_path(), error);
    auto temporary = *file_;
    temporary += ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        if (!out.flush()) {
            log_.write("Could not write the preferences file " + temporary.string());
            return false;
        }
    }
    std::filesystem::rename(temporary, *file_, error);
    if (error) {
        log_.write("Could not replace the preferences file " + file_->string() + ": " +
                   error.message());
        return false;
    }
    return true;
}

} // namespace velquin
