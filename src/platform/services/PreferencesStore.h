#pragma once

#include "platform/ports/Log.h"
#include "platform/services/PreferenceValue.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace velquin {

// The application's preferences: a persistent domain kept in a file, over a registration
// domain of defaults that is never written. Main thread only.
class PreferencesStore {
public:
    // Reads `file` if it exists. A file that cannot be used in full (unreadable, not a regular
    // file, too large, corrupt) is set aside under a name no earlier copy holds, never deleted,
    // with a log line; the store keeps the entries it could read and defaults for the rest.
    // When it cannot be set aside, it is never written over either. No file: memory only.
    PreferencesStore(Log& log, std::optional<std::filesystem::path> file);

    void registerDefaults(const std::map<std::string, PreferenceValue>& defaults);

    std::optional<PreferenceValue> objectForKey(const std::string& key) const;
    bool boolForKey(const std::string& key) const;
    std::int64_t integerForKey(const std::string& key) const;
    std::optional<std::string> stringForKey(const std::string& key) const;
    std::optional<PreferenceData> dataForKey(const std::string& key) const;

    void setObject(const std::string& key, PreferenceValue value);
    void setBool(const std::string& key, bool value) { setObject(key, value); }
    void setInteger(const std::string& key, std::int64_t value) { setObject(key, value); }
    void setString(const std::string& key, std::string value) { setObject(key, std::move(value)); }
    void setData(const std::string& key, PreferenceData value) { setObject(key, std::move(value)); }
    void removeObjectForKey(const std::string& key);

    // Writes the persistent domain to the file at once (atomically; through a symbolic link to
    // the file it leads to). False when it could not.
    bool synchronize();

    // Called after each change of the persistent domain (a set or a removal), so that the owner
    // of the run loop can write the file soon after. One handler; an empty one stops the calls.
    void onChange(std::function<void()> handler) { changeHandler_ = std::move(handler); }

private:
    void load();
    void changed() const;

    Log& log_;
    std::optional<std::filesystem::path> file_;
    std::map<std::string, PreferenceValue> registered_;
    std::map<std::string, PreferenceValue> values_;
    // Cleared when a bad file could not be set aside: writing would lose it.
    bool mayWrite_ = true;
    std::function<void()> changeHandler_;
};

} // namespace velquin
