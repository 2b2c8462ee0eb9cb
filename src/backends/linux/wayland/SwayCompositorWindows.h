#pragma once

#include "backends/linux/wayland/CompositorWindows.h"

#include <string>

namespace velquin {

// The windows from sway's IPC (`get_tree` on $SWAYSOCK), one connection per request, blocking
// the caller at most the bound. sway cannot tell the pointer: its scenes never hold one.
class SwayCompositorWindows final : public CompositorWindows {
public:
    SwayCompositorWindows(std::string socketPath, std::chrono::milliseconds answerBound);

    std::string_view name() const override;
    bool tellsPointer() const override;
    CompositorAnswer scene() override;
    std::chrono::milliseconds answerBound() const override;

private:
    std::string socketPath_;
    std::chrono::milliseconds answerBound_;
};

} // namespace velquin
