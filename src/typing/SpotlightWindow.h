#pragma once

#include "platform/ports/WindowLayouts.h"

#include <string_view>

namespace velquin {

// The typing panel: floating, movable by its background, and able to take keyboard input
// whatever its style. Holds the panel's view tree. Main thread only.
class SpotlightWindow {
public:
    explicit SpotlightWindow(LoadedPanel loaded);

    Panel& panel() { return *loaded_.panel; }
    // The text field of the layout under `outlet`; null when there is none.
    PanelTextField* textField(std::string_view outlet) const;

private:
    LoadedPanel loaded_;
};

} // namespace velquin
