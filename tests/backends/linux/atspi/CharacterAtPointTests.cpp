#include "backends/linux/atspi/CharacterAtPoint.h"

#include <gtest/gtest.h>
#include <vector>

namespace velquin {
namespace {

// "abcd\n" on a first row and "efgh" on a second, each character 10 wide and the rows 20 high,
// from (5, 40) of the window: the line feed has no width, at the first row's end.
std::vector<Rect> twoRows() {
    std::vector<Rect> layout;
    for (int column = 0; column < 5; ++column) {
        layout.push_back({{5.0 + column * 10, 40}, {column < 4 ? 10.0 : 0.0, 20}});
    }
    for (int column = 0; column < 4; ++column) {
        layout.push_back({{5.0 + column * 10, 60}, {10, 20}});
    }
    return layout;
}

std::optional<int> over(const std::vector<Rect>& layout, Point point, int* reads = nullptr) {
    return characterAtPoint(
        static_cast<int>(layout.size()),
        [&](int offset) -> std::optional<Rect> {
            if (reads != nullptr) {
                ++*reads;
            }
            return layout.at(static_cast<std::size_t>(offset));
        },
        point);
}

TEST(CharacterAtPointTest, TheCharacterUnderThePointIsFoundByItsExtents) {
    const auto layout = twoRows();
    const struct {
        Point point;
        std::optional<int> offset;
    } cases[] = {
        {{5, 40}, 0},              // a character's top left is on it
        {{24, 59}, 1},             // its bottom right edge is the next one's
        {{44, 50}, 3},             // the first row's last letter
        {{200, 50}, 4},            // right of the first row's end: its line feed
        {{6, 61}, 5},              // the second row's first letter
        {{38, 79}, 8},             // the last character of the text
        {{200, 70}, 8},            // right of the last row's end
        {{2, 50}, std::nullopt},   // left of the text
        {{10, 20}, std::nullopt},  // above it
        {{10, 100}, std::nullopt}, // below it
    };
    for (const auto& example : cases) {
        EXPECT_EQ(over(layout, example.point), example.offset)
            << "at " << example.point.x << "," << example.point.y;
    }
}

TEST(CharacterAtPointTest, ALongTextIsSearchedWithAFewReadsAndUnreadableExtentsGiveNone) {
    std::vector<Rect> layout;
    for (int row = 0; row < 500; ++row) {
        for (int column = 0; column < 80; ++column) {
            layout.push_back({{column * 8.0, row * 16.0}, {8, 16}});
        }
    }
    int reads = 0;
    EXPECT_EQ(over(layout, {8 * 17 + 3, 16 * 321 + 5}, &reads), 321 * 80 + 17);
    EXPECT_LE(reads, 20);
    EXPECT_EQ(characterAtPoint(10, [](int) { return std::optional<Rect>(); }, {1, 1}),
              std::nullopt);
    EXPECT_EQ(characterAtPoint(0, [](int) { return std::optional<Rect>(Rect{}); }, {1, 1}),
              std::nullopt);
}

} // namespace
} // namespace velquin
