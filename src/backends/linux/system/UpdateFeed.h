#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velquin {

// What the update feed publishes: one JSON object naming the newest version and the HTTPS page
// where it can be had, {"version": "1.2.0", "url": "https://example.org/velquin"}. Other
// members are ignored.
struct UpdateFeedEntry {
    std::string version;
    std::string url;
};

// The feed's entry, or none with `error` saying what is wrong: not small JSON, a member
// missing or not a string, a version that is not dotted numbers, an address that is not HTTPS.
std::optional<UpdateFeedEntry> parseUpdateFeed(std::string_view body, std::string& error);

// Orders dotted version numbers part by part, numerically, missing parts counting as 0:
// negative, zero or positive as `a` is older than, the same as, or newer than `b`. None when
// either is not one or more dot-separated decimal numbers.
std::optional<int> compareVersions(std::string_view a, std::string_view b);

} // namespace velquin
