#include "backends/linux/atspi/NativeWindowUnits.h"

#include <gtest/gtest.h>

namespace velquin {
namespace {

CompositorWindow window(Rect frame, Rect buffer, bool active = true) {
    CompositorWindow made;
    made.pid = 42;
    made.frame = frame;
    made.buffer = buffer;
    made.active = active;
    return made;
}

// gedit (GTK 3): its shadow is 26 px left and right, 23 above and 29 below; its top-level
// reports the whole buffer.
const auto gedit = window({{300, 200}, {900, 747}}, {{274, 177}, {952, 799}});
const auto geditAtScale2 = window({{600, 400}, {1800, 1494}}, {{548, 354}, {1904, 1598}});
// sway tells the frame only.
const auto geditOnSway = window({{190, 26}, {900, 747}}, {{190, 26}, {900, 747}});
// gnome-text-editor (GTK 4) draws a 61,55 shadow but counts from its frame.
const auto textEditor = window({{300, 200}, {700, 520}}, {{239, 145}, {822, 630}});
const auto textEditorAtScale2 = window({{600, 400}, {1400, 1040}}, {{478, 290}, {1644, 1260}});
// FeatherPad (Qt 5) under the compositor's title bar, which lies outside its buffer.
const auto featherPad = window({{400, 100}, {700, 530}}, {{400, 130}, {700, 500}});
// FeatherPad under mutter, which decorates nothing: it draws a 30 px title bar and 3 px borders.
const auto featherPadOwnTitle = window({{286, 110}, {706, 533}}, {{286, 110}, {706, 533}});
const auto mousepad = window({{70, 70}, {700, 500}}, {{70, 70}, {700, 500}});

constexpr auto fromBuffer = WindowOrigin::buffer;
constexpr auto fromFrame = WindowOrigin::frame;

TEST(NativeWindowUnitsTest, WindowRelativePositionsLandWhereTheCompositorDrawsThem) {
    const struct {
        const char* what;
        CompositorWindow window;
        Size reported;
        WindowOrigin origin;
        Point local;
        Point global;
        std::optional<Point> contentTopLeft = std::nullopt;
    } cases[] = {
        {"GTK 3 with its shadow", gedit, {952, 799}, fromBuffer, {52, 70}, {326, 247}},
        {"GTK 4", textEditor, {700, 520}, fromFrame, {10, 47}, {310, 247}},
        {"Qt 5", featherPad, {700, 500}, fromBuffer, {4, 91}, {404, 221}},
        // mutter counts device pixels, the toolkit its own, half as many.
        {"GTK 3 at scale 2", geditAtScale2, {952, 799}, fromBuffer, {52, 70}, {652, 494}},
        {"GTK 4 at scale 2", textEditorAtScale2, {700, 520}, fromFrame, {10, 47}, {620, 494}},
        // With the frame alone, the contents start where the window's children do; where none
        // tells, the shadow is taken as even all round (26 above where gedit's is 23: within a
        // row).
        {"frame only", geditOnSway, {952, 799}, fromBuffer, {52, 70}, {216, 73}, Point{26, 23}},
        {"frame only, no contents", geditOnSway, {952, 799}, fromBuffer, {52, 70}, {216, 70}},
        {"Qt 5 with its own title bar",
         featherPadOwnTitle,
         {700, 500},
         fromBuffer,
         {4, 94},
         {293, 234}},
        {"no shadow", mousepad, {700, 500}, fromBuffer, {3, 29}, {73, 99}},
    };
    for (const auto& [what, compositorWindow, reported, origin, local, global, content] : cases) {
        const auto match = matchingWindow({{reported, true}}, compositorWindow);
        ASSERT_TRUE(match) << what;
        const auto units = nativeWindowUnits(compositorWindow, reported, *match, origin,
                                             [&content] { return content; });
        const Point back{units.deviceOrigin.x + local.x * units.scale,
                         units.deviceOrigin.y + local.y * units.scale};
        EXPECT_EQ(back, global) << what;
        EXPECT_EQ(applicationPoint(global, units), local) << what;
    }
}

TEST(NativeWindowUnitsTest, TheWindowIsTheOneOfItsSizeAndThenOfItsState) {
    auto geditBehind = gedit;
    geditBehind.active = false;
    const struct {
        const char* what;
        std::vector<ReportedWindow> reported;
        CompositorWindow window;
        std::optional<std::size_t> index;
        double scale;
    } cases[] = {
        {"by size", {{{652, 499}, true}, {{952, 799}, false}}, gedit, 1, 1},
        {"by its frame's size (GTK 4)", {{{800, 600}, false}, {{900, 747}, false}}, gedit, 1, 1},
        {"rounded by a unit or two", {{{951, 800}, false}}, gedit, 0, 1},
        {"equal sizes, the active one", {{{952, 799}, false}, {{952, 799}, true}}, gedit, 1, 1},
        {"equal sizes, the inactive one",
         {{{952, 799}, false}, {{952, 799}, true}},
         geditBehind,
         0,
         1},
        {"scaled by 2", {{{600, 400}, false}, {{952, 799}, true}}, geditAtScale2, 1, 2},
        {"none fits among two", {{{400, 300}, true}, {{500, 300}, false}}, gedit, std::nullopt, 1},
        {"none fits, but it is the only one", {{{400, 300}, true}}, gedit, 0, 1},
        {"no size fits nothing", {{{0, 0}, true}, {{1, 1}, true}}, gedit, std::nullopt, 1},
    };
    for (const auto& [what, reported, compositorWindow, index, scale] : cases) {
        const auto match = matchingWindow(reported, compositorWindow);
        ASSERT_EQ(match.has_value(), index.has_value()) << what;
        if (match) {
            EXPECT_EQ(match->index, *index) << what;
            EXPECT_EQ(match->scale, scale) << what;
        }
    }
}

} // namespace
} // namespace velquin
