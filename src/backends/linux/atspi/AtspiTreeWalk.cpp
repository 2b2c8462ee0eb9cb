#include "AtspiTreeWalk.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <memory>

namespace velquin {
namespace {

// More children than this are a list or table, which answers at-point requests itself.
constexpr std::size_t maximumChildren = 256;

std::string owned(gchar* string, const GErrorSlot& error) {
    const std::unique_ptr<gchar, decltype(&g_free)> holder(string, g_free);
    return error.failed() || string == nullptr ? std::string() : std::string(string);
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

bool reportsWindowRelativeExtents(std::string_view toolkitName, std::string_view toolkitVersion) {
    if (!equalsIgnoringCase(toolkitName, "gtk")) {
        return false;
    }
    int major = 0;
    const auto* end = toolkitVersion.data() + toolkitVersion.size();
    const auto [next, error] = std::from_chars(toolkitVersion.data(), end, major);
    return error == std::errc() && (next == end || *next == '.') && major >= 4;
}

std::vector<AccessibleRef> childrenUpTo(AtspiAccessible* parent, std::size_t limit) {
    GErrorSlot error;
    const auto count = atspi_accessible_get_child_count(parent, error.out());
    if (error.failed() || count <= 0) {
        return {};
    }
    std::vector<AccessibleRef> children;
    const auto wanted = std::min(static_cast<std::size_t>(count), limit);
    for (std::size_t index = 0; index < wanted; ++index) {
        auto child = AccessibleRef::adopt(
            atspi_accessible_get_child_at_index(parent, static_cast<gint>(index), error.out()));
        if (error.failed()) {
            break;
        }
        if (child) {
            children.push_back(std::move(child));
        }
    }
    return children;
}

TreeWalk::TreeWalk(AtspiAccessible* application) {
    GErrorSlot nameError;
    const auto name =
        owned(atspi_accessible_get_toolkit_name(application, nameError.out()), nameError);
    GErrorSlot versionError;
    const auto version =
        owned(atspi_accessible_get_toolkit_version(application, versionError.out()), versionError);
    windowRelative_ = reportsWindowRelativeExtents(name, version);
}

bool TreeWalk::isShown(AtspiAccessible* accessible) const {
    return hasState(accessible, shownState()).value_or(false);
}

bool TreeWalk::isShownIn(AtspiStateSet* states) const {
    return atspi_state_set_contains(states, shownState()) != FALSE;
}

std::vector<AccessibleRef> TreeWalk::children(AtspiAccessible* parent) const {
    return childrenUpTo(parent, maximumChildren);
}

} // namespace velquin
