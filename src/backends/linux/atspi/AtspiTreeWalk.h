#pragma once

#include "backends/linux/atspi/AtspiQueries.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace velquin {

// Whether a toolkit gives extents relative to the window instead of the screen, answers no
// at-point request and sets no showing state: GTK 4 does all three.
bool reportsWindowRelativeExtents(std::string_view toolkitName, std::string_view toolkitVersion);

// The first `limit` children; fewer when a request fails.
std::vector<AccessibleRef> childrenUpTo(AtspiAccessible* parent, std::size_t limit);

// One search through an application's tree, in the ways of its toolkit, with a budget of nodes
// so that a huge or cyclic tree cannot hold up the main thread.
class TreeWalk {
public:
    // `application` may be any element of it: the toolkit is the application's.
    explicit TreeWalk(AtspiAccessible* application);

    // Counts one node; false once the budget is spent.
    bool visit() { return ++visits_ <= maximumVisits; }
    bool windowRelative() const { return windowRelative_; }
    bool answersAtPoint() const { return !windowRelative_; }
    // On the screen now: showing, or for GTK 4 visible.
    bool isShown(AtspiAccessible* accessible) const;
    bool isShownIn(AtspiStateSet* states) const;
    std::vector<AccessibleRef> children(AtspiAccessible* parent) const;

private:
    static constexpr int maximumVisits = 600;

    AtspiStateType shownState() const {
        return windowRelative_ ? ATSPI_STATE_VISIBLE : ATSPI_STATE_SHOWING;
    }

    bool windowRelative_ = false;
    int visits_ = 0;
};

} // namespace velquin
