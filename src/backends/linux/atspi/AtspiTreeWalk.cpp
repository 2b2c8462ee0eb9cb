#include "backends/linux/atspi/AtspiTreeWalk.h"

#include "backends/linux/atspi/AtspiRequests.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <memory>

namespace velquin {
namespace {

// More children than this are a list or table, which answers at-point requests itself.
constexpr std::size_t maximumChildren = 256;

std::optional<std::string> owned(gchar* string, const GErrorSlot& error) {
    const std::unique_ptr<gchar, decltype(&g_free)> holder(string, g_free);
    return error.failed() || string == nullptr ? std::nullopt : std::optional<std::string>(string);
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// The bus library keeps the toolkit's name and version once asked: asking again is no request.
template <typename Ask>
std::optional<std::string> toolkitText(AtspiAccessible* application, const gchar* known, Ask ask) {
    const auto read = [&] {
        GErrorSlot error;
        return owned(ask(application, error.out()), error);
    };
    return known != nullptr ? read() : askApplicationOf(application, read);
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
    const auto count = childCountOf(parent);
    if (!count) {
        return {};
    }
    std::vector<AccessibleRef> children;
    const auto wanted = std::min(static_cast<std::size_t>(*count), limit);
    for (std::size_t index = 0; index < wanted; ++index) {
        bool failed = false;
        auto child = childAt(parent, static_cast<gint>(index), failed);
        // What came before the failure still counts.
        if (failed) {
            break;
        }
        if (child) {
            children.push_back(std::move(child));
        }
    }
    return children;
}

TreeWalk::TreeWalk(AtspiAccessible* application) {
    const auto* known = application != nullptr ? application->parent.app : nullptr;
    const auto name = toolkitText(application, known ? known->toolkit_name : nullptr,
                                  atspi_accessible_get_toolkit_name);
    const auto version = toolkitText(application, known ? known->toolkit_version : nullptr,
                                     atspi_accessible_get_toolkit_version);
    windowRelative_ = reportsWindowRelativeExtents(name.value_or(""), version.value_or(""));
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
