#pragma once

#include "backends/sim/SimWindowLayouts.h"

namespace velquin {

// The typing panel as the tests lay it out: 400 points wide with its top edge at y = 700, an
// input line 22 points high and a translation row 40 points high.
inline constexpr Rect spotlightFrame{{500, 600}, {400, 100}};
inline constexpr double spotlightTop = 700;

inline SimPanelLayout spotlightLayout() {
    return {
        spotlightFrame,
        {{"inputTextField", {{10, 60}, {380, 22}}}, {"detailsTextField", {{10, 10}, {380, 40}}}}};
}

} // namespace velquin
