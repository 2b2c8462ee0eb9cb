#include "backends/linux/system/ClipboardKeeperMessage.h"

#include <QMimeData>
#include <gtest/gtest.h>

namespace velquin {
namespace {

std::unique_ptr<QMimeData> sample() {
    auto contents = std::make_unique<QMimeData>();
    contents->setData("text/plain", "Grüße");
    contents->setData("image/png", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    contents->setData("application/x-empty", QByteArray());
    return contents;
}

TEST(ClipboardKeeperMessageTest, EveryFormatComesBackWithItsBytes) {
    const auto original = sample();
    const auto decoded = decodeKeeperMessage(encodeKeeperMessage(*original));
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->formats(), original->formats());
    for (const auto& format : original->formats()) {
        EXPECT_EQ(decoded->data(format), original->data(format)) << format.toStdString();
    }
}

TEST(ClipboardKeeperMessageTest, APartOfAMessageOrOtherBytesAreNoMessage) {
    const auto whole = encodeKeeperMessage(*sample());
    const QByteArray damaged[] = {QByteArray(), whole.left(3), whole.left(whole.size() - 1),
                                  whole + QByteArray("x"), QByteArray(64, '\xff')};
    for (const auto& bytes : damaged) {
        EXPECT_EQ(decodeKeeperMessage(bytes), nullptr) << bytes.size();
    }
}

} // namespace
} // namespace velquin
