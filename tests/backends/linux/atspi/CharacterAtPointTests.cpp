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

// Ten rows of "abcd\n" as KTextEditor tells them with rows 3 to 5 on the screen (18 apart from
// y 200), drawn from x 300 and told 40 further right, the line-number border's width: no height,
// a line feed reaching back over its row, and every character off the screen at one spot with
// no size.
std::vector<Rect> rowTopsScrolled() {
    std::vector<Rect> layout;
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 5; ++column) {
            if (row < 3 || row > 5) {
                layout.push_back({{295, 199}, {0, 0}});
            } else if (column < 4) {
                layout.push_back({{340.0 + column * 8, 200.0 + (row - 3) * 18}, {8, 0}});
            } else {
                layout.push_back({{372, 200.0 + (row - 3) * 18}, {-32, -1}});
            }
        }
    }
    return layout;
}

TEST(CharacterAtPointTest, RowsWithoutHeightAreFoundFromTheirTopsAmongCharactersOffTheScreen) {
    const auto layout = rowTopsScrolled();
    const auto extentsOf = [&](int offset) -> std::optional<Rect> {
        return layout.at(static_cast<std::size_t>(offset));
    };
    const int count = static_cast<int>(layout.size());
    const struct {
        Point point;
        std::optional<int> caret;
        std::optional<int> offset;
    } cases[] = {
        {{301, 201}, 17, 15},           // the first row on the screen, found from the caret
        {{317, 225}, 17, 22},           // the second
        {{309, 253}, std::nullopt, 26}, // the third, found from samples with no caret
        {{400, 220}, 2, 24},            // right of a row's end, the caret off the screen
        {{301, 290}, 17, std::nullopt}, // below the last row on the screen
        {{290, 201}, 17, std::nullopt}, // left of the text
    };
    for (const auto& example : cases) {
        EXPECT_EQ(characterAtPointOnRowTops(count, extentsOf, example.point, example.caret, 300),
                  example.offset)
            << "at " << example.point.x << "," << example.point.y;
    }
    // A row alone is taken to be twice as high as its letters are wide.
    const std::vector<Rect> oneRow(layout.begin() + 15, layout.begin() + 20);
    const auto oneRowExtents = [&](int offset) { return std::optional<Rect>(oneRow.at(offset)); };
    EXPECT_EQ(characterAtPointOnRowTops(5, oneRowExtents, {309, 215}, 0, 300), 1);
    EXPECT_EQ(characterAtPointOnRowTops(5, oneRowExtents, {309, 217}, 0, 300), std::nullopt);
}

} // namespace
} // namespace velquin
