#include "platform/services/PreferencesStore.h"

#include "platform/services/AtomicFileReplace.h"
#include "platform/services/PreferencesFileFormat.h"
#include "platform/services/RegularFileRead.h"
#include "platform/services/SetAside.h"

#include <cmath>
#include <system_error>

namespace velquin {
namespace {

// Far above any real preferences file; bounds what a stray device or a huge file costs.
constexpr std::size_t maxFileBytes = 16 * 1024 * 1024;

// The directory entry that holds the bad contents: what a link leads to when that is a regular
// file (so the link stays and later writes go through it), else the entry itself, so that
// nothing but a regular file outside our folder is ever moved.
std::filesystem::path entryToSetAside(const std::filesystem::path& file) {
    std::error_code error;
    if (const auto target = finalLinkTarget(file);
        target && std::filesystem::is_regular_file(*target, error)) {
        return *target;
    }
    return file;
}

} // namespace

PreferencesStore::PreferencesStore(Log& log, std::optional<std::filesystem::path> file)
    : log_(log)
    , file_(std::move(file)) {
    load();
}

void PreferencesStore::load() {
    if (!file_) {
        return;
    }
    auto read = readRegularFile(*file_, maxFileBytes);
    if (read.outcome == RegularFileContents::Outcome::Missing) {
        return;
    }
    std::string problem = std::move(read.problem);
    if (read.outcome == RegularFileContents::Outcome::Read) {
        auto contents = parsePreferencesFile(read.bytes);
        values_ = std::move(contents.values);
        problem = std::move(contents.problem);
    }
    if (problem.empty()) {
        return;
    }
    const auto bad = entryToSetAside(*file_);
    std::string setAsideProblem;
    const auto aside = setAside(bad, setAsideProblem);
    mayWrite_ = aside.has_value();
    log_.write(
        "Preferences file " + file_->string() + " cannot be used in full: " + problem +
        (values_.empty() ? "; starting from defaults" : "; keeping the entries it could read") +
        (aside ? ", the old file is kept as " + aside->string()
               : ". It cannot be set aside (" + setAsideProblem +
                     "), so it will not be written over"));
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
    // Converted only where the result is defined: finite and within the integer's range.
    if (const auto* real = std::get_if<double>(&*value);
        real && std::isfinite(*real) && *real >= -0x1p63 && *real < 0x1p63) {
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
    if (!mayWrite_) {
        return false;
    }
    std::string problem;
    if (!replaceFileContents(*file_, serializePreferencesFile(values_), problem)) {
        log_.write("Could not write the preferences file " + file_->string() + ": " + problem);
        return false;
    }
    return true;
}

} // namespace velquin
