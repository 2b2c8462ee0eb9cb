#pragma once

#include "backends/linux/x11/KeyTransition.h"

#include <chrono>
#include <cstddef>
#include <deque>
#include <vector>

namespace velquin {

// Decides which of several sources serves each key transition, so that a key heard both ways
// (X11 for an XWayland window, and that window's toolkit over the accessibility bus) counts
// once: the first source to tell a transition serves it, and the same transition told by
// another source within the echo window is its echo. Each source's echoes are matched in
// order, so an echo that comes late, after the key's next transition, is still known; a source
// that never hears a key (an X client without accessibility) leaves no echo waiting for long.
class KeyTransitionMerge {
public:
    KeyTransitionMerge(std::size_t sourceCount, std::chrono::milliseconds echoWindow);

    // Whether the transition `source` heard at `now` (a steady clock) is news, to be served.
    bool isNews(std::size_t source, const KeyTransition& transition, std::chrono::milliseconds now);

private:
    struct Echo {
        std::uint32_t keycode = 0;
        bool pressed = false;
        std::chrono::milliseconds until{};
    };

    std::chrono::milliseconds echoWindow_;
    // The echoes each source is still to tell.
    std::vector<std::deque<Echo>> awaited_;
};

} // namespace velquin
