#include "platform/services/ShortcutArchive.h"

#include <array>

namespace velquin {
namespace {

constexpr std::array<std::uint8_t, 4> magic{'V', 'Q', 'K', 'S'};
constexpr std::uint8_t formatVersion = 1;
constexpr std::size_t archiveSize = magic.size() + 1 + 2 + 8;

void appendLittleEndian(PreferenceData& data, std::uint64_t value, std::size_t bytes) {
    for (std::size_t i = 0; i < bytes; ++i) {
        data.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

std::uint64_t readLittleEndian(const PreferenceData& data, std::size_t offset, std::size_t bytes) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < bytes; ++i) {
        value |= static_cast<std::uint64_t>(data[offset + i]) << (8 * i);
    }
    return value;
}

std::optional<KeyboardShortcut> decode(const PreferenceValue& value) {
    const auto* data = std::get_if<PreferenceData>(&value);
    return data != nullptr ? unarchiveShortcut(*data) : std::nullopt;
}

} // namespace

PreferenceData archivedDataWithRootObject(const KeyboardShortcut& shortcut) {
    PreferenceData data(magic.begin(), magic.end());
    data.push_back(formatVersion);
    appendLittleEndian(data, shortcut.keyCode, 2);
    appendLittleEndian(data, shortcut.modifierFlags, 8);
    return data;
}

std::optional<KeyboardShortcut> unarchiveShortcut(const PreferenceData& data) {
    if (data.size() != archiveSize || !std::equal(magic.begin(), magic.end(), data.begin()) ||
        data[magic.size()] != formatVersion) {
        return std::nullopt;
    }
    return KeyboardShortcut{static_cast<std::uint16_t>(readLittleEndian(data, 5, 2)),
                            readLittleEndian(data, 7, 8)};
}

std::optional<KeyboardShortcut> shortcutForKey(const PreferencesStore& preferences,
                                               const std::string& key, Log& log) {
    const auto value = preferences.objectForKey(key);
    if (!value) {
        return std::nullopt;
    }
    if (auto shortcut = decode(*value)) {
        return shortcut;
    }
    log.write("The keyboard shortcut stored under " + key + " is unreadable; using its default");
    // The store offers no look at its registration domain alone: a scratch copy without the
    // user's value shows it. The copy is never written to the file.
    PreferencesStore defaultsOnly = preferences;
    defaultsOnly.removeObjectForKey(key);
    const auto fallback = defaultsOnly.objectForKey(key);
    return fallback ? decode(*fallback) : std::nullopt;
}

} // namespace velquin
