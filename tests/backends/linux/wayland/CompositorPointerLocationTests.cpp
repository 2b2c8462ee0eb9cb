#include "backends/linux/wayland/CompositorPointerLocation.h"

#include <gtest/gtest.h>

namespace velquin {
namespace {

class ScriptedCompositor final : public CompositorWindows {
public:
    std::string_view name() const override { return "scripted"; }
    bool tellsPointer() const override { return tells; }
    CompositorAnswer scene() override {
        ++asked;
        return answer;
    }
    std::chrono::milliseconds answerBound() const override { return std::chrono::milliseconds(1); }

    bool tells = true;
    CompositorAnswer answer = CompositorScene{};
    int asked = 0;
};

class FixedPointer final : public PointerLocation {
public:
    Point mouseLocation() const override { return {-1, -1}; }
};

// The compositor's top-left coordinates turned about a screen 800 high.
Point flipped(Point point) {
    return {point.x, 799 - point.y};
}

TEST(CompositorPointerLocation, TellsTheCompositorsPointerInTheSeamsCoordinates) {
    ScriptedCompositor compositor;
    compositor.answer = CompositorScene{Point{10, 20}, {}};
    const FixedPointer fallback;
    const CompositorPointerLocation pointer(&compositor, fallback, flipped);
    EXPECT_EQ(pointer.mouseLocation(), (Point{10, 779}));
}

TEST(CompositorPointerLocation, FallsBackWhereTheCompositorCannotTell) {
    const FixedPointer fallback;
    const Point fallen = fallback.mouseLocation();

    ScriptedCompositor noPointer;
    EXPECT_EQ(CompositorPointerLocation(&noPointer, fallback, flipped).mouseLocation(), fallen);

    ScriptedCompositor failing;
    failing.answer = CompositorFailure::timedOut;
    EXPECT_EQ(CompositorPointerLocation(&failing, fallback, flipped).mouseLocation(), fallen);

    ScriptedCompositor sway;
    sway.tells = false;
    EXPECT_EQ(CompositorPointerLocation(&sway, fallback, flipped).mouseLocation(), fallen);
    EXPECT_EQ(sway.asked, 0) << "a compositor that never tells is not asked";

    EXPECT_EQ(CompositorPointerLocation(nullptr, fallback, flipped).mouseLocation(), fallen);
}

} // namespace
} // namespace velquin
