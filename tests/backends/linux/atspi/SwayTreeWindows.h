#pragma once

#include "backends/linux/wayland/CompositorWindows.h"

namespace velquin {

// sway's windows as `swaymsg -t get_tree` lists them, for a test to stand in for the window list
// a Wayland session gives Velquin. sway tells no pointer, and no buffer apart from the frame:
// the client's window without sway's title bar.
class SwayTreeWindows final : public CompositorWindows {
public:
    std::string_view name() const override { return "sway"; }
    bool tellsPointer() const override { return false; }
    CompositorAnswer scene() override;
    std::chrono::milliseconds answerBound() const override { return std::chrono::seconds(5); }
};

} // namespace velquin
