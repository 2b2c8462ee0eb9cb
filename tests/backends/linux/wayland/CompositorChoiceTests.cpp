#include "backends/linux/wayland/CompositorChoice.h"

#include <gtest/gtest.h>

namespace velquin {
namespace {

TEST(CompositorChoice, PicksTheSourceTheSessionShows) {
    const struct {
        CompositorPresence presence;
        CompositorKind kind;
    } cases[] = {
        {{false, false, false}, CompositorKind::none},
        {{true, false, false}, CompositorKind::sway},
        {{false, true, false}, CompositorKind::kwin},
        {{false, false, true}, CompositorKind::gnomeShell},
        // A desktop's services on a sway session's bus do not make it that desktop.
        {{true, true, true}, CompositorKind::sway},
        {{false, true, true}, CompositorKind::kwin},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(chooseCompositor(each.presence), each.kind)
            << each.presence.swaySocket << each.presence.kwinOnBus << each.presence.gnomeShellOnBus;
    }
}

} // namespace
} // namespace velquin
