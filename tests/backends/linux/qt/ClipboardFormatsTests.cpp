#include "backends/linux/qt/ClipboardFormats.h"
#include "platform/ports/Pasteboard.h"

#include <gtest/gtest.h>

namespace velquin {
namespace {

TEST(ClipboardFormatsTest, ProtocolTargetsAndProcessPrivateDataAreNotSaved) {
    const struct {
        const char* format;
        bool transferable;
    } cases[] = {{"TIMESTAMP", false},
                 {"TARGETS", false},
                 {"MULTIPLE", false},
                 {"SAVE_TARGETS", false},
                 {"GTK_TEXT_BUFFER_CONTENTS", false},
                 {"application/x-qt-image", false},
                 {"text/plain", true},
                 {"text/html", true},
                 {"application/x-gtk-text-buffer-rich-text", true},
                 {"COMPOUND_TEXT", true},
                 {"image/png", true}};
    for (const auto& c : cases) {
        EXPECT_EQ(isTransferableFormat(c.format), c.transferable) << c.format;
    }
}

TEST(ClipboardFormatsTest, TheStringTypeIsUtf8TextAndOtherTypesKeepTheirName) {
    EXPECT_EQ(formatsForType(PasteboardType::string),
              (std::vector<std::string>{"text/plain;charset=utf-8", "text/plain"}));
    EXPECT_EQ(formatsForType("text/html"), std::vector<std::string>{"text/html"});
}

} // namespace
} // namespace velquin
