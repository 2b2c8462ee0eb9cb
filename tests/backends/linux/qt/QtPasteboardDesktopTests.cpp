#include "ClipboardTools.h"
#include "EventPump.h"
#include "backends/linux/qt/QtPasteboard.h"
#include "backends/sim/SimLog.h"

#include <gtest/gtest.h>

namespace velquin {
namespace {

using namespace std::chrono_literals;

PasteboardData bytes(const std::string& text) {
    return PasteboardData(text.begin(), text.end());
}

std::optional<PasteboardItem> snapshot(const Pasteboard& pasteboard) {
    if (pasteboard.itemCount() != 1) {
        return std::nullopt;
    }
    PasteboardItem item;
    for (const auto& type : pasteboard.types(0)) {
        if (auto data = pasteboard.dataForType(0, type)) {
            item.setData(type, std::move(*data));
        }
    }
    return item;
}

class QtPasteboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        pasteboard_ = QtPasteboard::open(log_);
        ASSERT_NE(pasteboard_, nullptr);
    }

    // The change count rose past `count`, once the event loop has seen the new owner.
    bool changedSince(std::int64_t count) {
        return pumpUntil([&] { return pasteboard_->changeCount() > count; }, 15s);
    }

    SimLog log_;
    std::unique_ptr<QtPasteboard> pasteboard_;
};

const std::string html = "<meta charset=\"utf-8\"><b>Grüße</b>\n";
const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);

TEST_F(QtPasteboardTest, ASnapshotOfAnotherOwnerComesBackByteForByteAfterAnotherCopy) {
    const auto before = pasteboard_->changeCount();
    auto owner =
        offerOnClipboard({{"text/plain", "Grüße"}, {"text/html", html}, {"image/png", png}});
    ASSERT_NE(owner, nullptr);
    ASSERT_TRUE(changedSince(before));

    const auto saved = snapshot(*pasteboard_);
    ASSERT_TRUE(saved);
    for (const auto& entry : saved->entries) {
        EXPECT_NE(entry.type, "TARGETS");
        EXPECT_NE(entry.type, "TIMESTAMP");
    }
    ASSERT_EQ(pasteboard_->dataForType(0, "text/html"), bytes(html));
    ASSERT_EQ(pasteboard_->dataForType(0, "image/png"), bytes(png));

    // The other application copies something else, then the snapshot is put back.
    const auto copied = pasteboard_->changeCount();
    auto copier = offerOnClipboard({{"text/plain", "copied"}});
    ASSERT_NE(copier, nullptr);
    ASSERT_TRUE(changedSince(copied));
    ASSERT_EQ(pasteboard_->readStrings(), (std::vector<std::u16string>{u"copied"}));
    const auto cleared = pasteboard_->clearContents();
    EXPECT_GT(cleared, copied);
    EXPECT_EQ(pasteboard_->itemCount(), 0u);
    ASSERT_TRUE(pasteboard_->writeObjects({*saved}));
    EXPECT_GT(pasteboard_->changeCount(), cleared);
    owner.reset();
    copier.reset();

    for (const auto& [target, expected] : std::vector<ClipboardFormat>{{"text/plain", "Grüße"},
                                                                       {"UTF8_STRING", "Grüße"},
                                                                       {"text/html", html},
                                                                       {"image/png", png}}) {
        EXPECT_EQ(readClipboardWithXclip(target), expected) << target;
    }
}

TEST_F(QtPasteboardTest, TheStringTypeReadsUtf8TextWhicheverWayTheOwnerOffersIt) {
    const struct {
        const char* format;
        std::string bytes;
        std::u16string text;
    } cases[] = {{"text/plain;charset=utf-8", "ünï", u"ünï"},
                 {"UTF8_STRING", "ünï", u"ünï"},
                 {"text/plain", "plain", u"plain"}};
    for (const auto& c : cases) {
        const auto before = pasteboard_->changeCount();
        auto owner = offerWithXclip(c.format, c.bytes);
        ASSERT_TRUE(changedSince(before)) << c.format;
        EXPECT_EQ(pasteboard_->dataForType(0, PasteboardType::string), bytes(c.bytes)) << c.format;
        EXPECT_EQ(pasteboard_->readStrings(), std::vector<std::u16string>{c.text}) << c.format;
        // The owner's exit is a change of its own; it must be counted before the next owner
        // arrives, or it would pass for that owner's arrival.
        const auto owned = pasteboard_->changeCount();
        owner.reset();
        ASSERT_TRUE(changedSince(owned)) << c.format;
        ASSERT_EQ(pasteboard_->itemCount(), 0u) << c.format;
    }
}

TEST_F(QtPasteboardTest, ADeclaredStringIsOfferedAsUtf8TextUnderItsAliases) {
    const auto before = pasteboard_->changeCount();
    EXPECT_GT(pasteboard_->declareTypes({PasteboardType::string}), before);
    EXPECT_EQ(pasteboard_->types(0), (std::vector<std::string>{PasteboardType::string}));
    EXPECT_EQ(pasteboard_->dataForType(0, PasteboardType::string), std::nullopt);
    EXPECT_FALSE(pasteboard_->setString(u"nope", "text/html"));
    const auto declared = pasteboard_->changeCount();
    ASSERT_TRUE(pasteboard_->setString(u"Übersetzung", PasteboardType::string));
    EXPECT_EQ(pasteboard_->changeCount(), declared);
    EXPECT_EQ(pasteboard_->readStrings(), (std::vector<std::u16string>{u"Übersetzung"}));
    for (const char* target : {"text/plain;charset=utf-8", "UTF8_STRING", "text/plain"}) {
        EXPECT_EQ(readClipboardWithXclip(target), "Übersetzung") << target;
    }
}

TEST_F(QtPasteboardTest, TheClipboardEmptiesWithACountedChangeWhenItsOwnerExits) {
    auto owner = offerOnClipboard({{"text/plain", "short-lived"}});
    ASSERT_NE(owner, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return pasteboard_->itemCount() == 1; }, 15s));
    const auto owned = pasteboard_->changeCount();
    owner.reset();
    ASSERT_TRUE(changedSince(owned));
    EXPECT_EQ(pasteboard_->itemCount(), 0u);
    EXPECT_EQ(pasteboard_->readStrings(), std::vector<std::u16string>{});
}

} // namespace
} // namespace velquin
