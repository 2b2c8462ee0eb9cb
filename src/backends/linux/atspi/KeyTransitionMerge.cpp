#include "backends/linux/atspi/KeyTransitionMerge.h"

#include <algorithm>

namespace velquin {

KeyTransitionMerge::KeyTransitionMerge(std::size_t sourceCount,
                                       std::chrono::milliseconds echoWindow)
    : echoWindow_(echoWindow)
    , awaited_(sourceCount) {}

bool KeyTransitionMerge::isNews(std::size_t source, const KeyTransition& transition,
                                std::chrono::milliseconds now) {
    if (source >= awaited_.size()) {
        return false;
    }
    auto& awaited = awaited_[source];
    std::erase_if(awaited, [now](const Echo& echo) { return echo.until < now; });
    const auto echo = std::find_if(awaited.begin(), awaited.end(), [&](const Echo& awaitedEcho) {
        return awaitedEcho.keycode == transition.keycode &&
               awaitedEcho.pressed == transition.pressed;
    });
    if (echo != awaited.end()) {
        awaited.erase(echo);
        return false;
    }
    for (std::size_t other = 0; other < awaited_.size(); ++other) {
        if (other != source) {
            awaited_[other].push_back({transition.keycode, transition.pressed, now + echoWindow_});
        }
    }
    return true;
}

} // namespace velquin
