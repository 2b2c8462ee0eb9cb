#include "backends/sim/SimPasteboard.h"
#include "capture/PasteboardSnapshot.h"

#include <gtest/gtest.h>

namespace velquin {
namespace {

PasteboardData bytes(std::string_view text) {
    return PasteboardData(text.begin(), text.end());
}

TEST(PasteboardSnapshotTest, KeepsItemAndTypeOrderAndLeavesOutWhatGaveNoData) {
    SimPasteboard pasteboard;
    pasteboard.writeAsAnotherApplication({
        {{"public.rtf", bytes("{\\rtf1}")}, {"public.utf8-plain-text", bytes("a")}},
        {{"com.example.promised", std::nullopt}},
        {{"public.png", PasteboardData{0, 1, 0}},
         {"com.example.lazy", std::nullopt},
         {"com.example.empty", PasteboardData{}}},
    });

    const auto snapshot = PasteboardSnapshot::save(pasteboard);

    const std::vector<PasteboardItem> expected{
        {{{"public.rtf", bytes("{\\rtf1}")}, {"public.utf8-plain-text", bytes("a")}}},
        {},
        {{{"public.png", PasteboardData{0, 1, 0}}, {"com.example.empty", PasteboardData{}}}},
    };
    EXPECT_EQ(snapshot.items, expected);
}

TEST(PasteboardSnapshotTest, RestoringReplacesWhateverCameSince) {
    SimPasteboard pasteboard;
    pasteboard.writeAsAnotherApplication({{{"public.png", PasteboardData{9, 8, 7}}}});
    const auto snapshot = PasteboardSnapshot::save(pasteboard);
    pasteboard.writeAsAnotherApplication(
        {SimPasteboard::stringItem(u"copied"), {{"public.png", PasteboardData{1}}}});

    snapshot.restore(pasteboard);

    EXPECT_EQ(pasteboard.items(),
              (std::vector<SimPasteboardItem>{{{"public.png", PasteboardData{9, 8, 7}}}}));
}

TEST(PasteboardSnapshotTest, AnEmptyPasteboardComesBackEmpty) {
    SimPasteboard pasteboard;
    const auto snapshot = PasteboardSnapshot::save(pasteboard);
    pasteboard.writeAsAnotherApplication({SimPasteboard::stringItem(u"copied")});

    snapshot.restore(pasteboard);

    EXPECT_TRUE(snapshot.items.empty());
    EXPECT_TRUE(pasteboard.items().empty());
}

} // namespace
} // namespace velquin
