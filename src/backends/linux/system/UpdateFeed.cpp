#include "backends/linux/system/UpdateFeed.h"

#include "platform/services/BoundedJson.h"
#include "platform/services/UrlValidation.h"

#include <charconv>
#include <vector>

namespace velquin {
namespace {

constexpr std::size_t maximumFeedBytes = 64 * 1024;
constexpr std::size_t maximumDepth = 4;

std::optional<std::vector<unsigned long>> versionParts(std::string_view version) {
    std::vector<unsigned long> parts;
    std::size_t start = 0;
    while (true) {
        const auto end = std::min(version.find('.', start), version.size());
        unsigned long part = 0;
        const auto* first = version.data() + start;
        const auto* last = version.data() + end;
        const auto [stop, error] = std::from_chars(first, last, part);
        if (first == last || error != std::errc() || stop != last) {
            return std::nullopt;
        }
        parts.push_back(part);
        if (end == version.size()) {
            return parts;
        }
        start = end + 1;
    }
}

bool isHttpsUrl(const std::string& url) {
    return url.size() > 8 && url.compare(0, 8, "https://") == 0 && isValidUrl(url);
}

} // namespace

std::optional<int> compareVersions(std::string_view a, std::string_view b) {
    const auto left = versionParts(a);
    const auto right = versionParts(b);
    if (!left || !right) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < std::max(left->size(), right->size()); ++i) {
        const auto l = i < left->size() ? (*left)[i] : 0;
        const auto r = i < right->size() ? (*right)[i] : 0;
        if (l != r) {
            return l < r ? -1 : 1;
        }
    }
    return 0;
}

std::optional<UpdateFeedEntry> parseUpdateFeed(std::string_view body, std::string& error) {
    if (body.size() > maximumFeedBytes) {
        error = "the feed is larger than " + std::to_string(maximumFeedBytes) + " bytes";
        return std::nullopt;
    }
    // A feed is one flat object: deeper nesting is refused as it opens, never built.
    std::string problem;
    const auto parsed = parseBoundedJson(body, maximumDepth, problem);
    if (!parsed || !parsed->is_object()) {
        error = parsed ? "the feed is not a JSON object" : "the feed is not JSON: " + problem;
        return std::nullopt;
    }
    const auto& document = *parsed;
    const auto version = document.find("version");
    const auto url = document.find("url");
    if (version == document.end() || !version->is_string() || url == document.end() ||
        !url->is_string()) {
        error = "the feed lacks a \"version\" or \"url\" string";
        return std::nullopt;
    }
    UpdateFeedEntry entry{version->get<std::string>(), url->get<std::string>()};
    if (!versionParts(entry.version)) {
        error = "the feed's version " + entry.version + " is not dotted numbers";
        return std::nullopt;
    }
    if (!isHttpsUrl(entry.url)) {
        error = "the feed's address " + entry.url + " is not an HTTPS URL";
        return std::nullopt;
    }
    return entry;
}

} // namespace velquin
