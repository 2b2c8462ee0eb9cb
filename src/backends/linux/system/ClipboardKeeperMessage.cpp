#include "backends/linux/system/ClipboardKeeperMessage.h"

#include <QDataStream>
#include <QIODevice>
#include <QMimeData>

namespace velquin {
namespace {

// Both ends are built together; the version only pins QDataStream's layout.
constexpr auto streamVersion = QDataStream::Qt_6_4;
// A clipboard owner offers a few dozen formats at most; more means a damaged message.
constexpr quint32 formatLimit = 4096;

} // namespace

QByteArray encodeKeeperMessage(const QMimeData& contents) {
    QByteArray message;
    QDataStream stream(&message, QIODevice::WriteOnly);
    stream.setVersion(streamVersion);
    const auto formats = contents.formats();
    stream << static_cast<quint32>(formats.size());
    for (const auto& format : formats) {
        stream << format << contents.data(format);
    }
    return message;
}

std::unique_ptr<QMimeData> decodeKeeperMessage(const QByteArray& message) {
    QDataStream stream(message);
    stream.setVersion(streamVersion);
    quint32 count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok || count > formatLimit) {
        return nullptr;
    }
    auto contents = std::make_unique<QMimeData>();
    for (quint32 i = 0; i < count; ++i) {
        QString format;
        QByteArray bytes;
        stream >> format >> bytes;
        if (stream.status() != QDataStream::Ok || format.isEmpty()) {
            return nullptr;
        }
        contents->setData(format, bytes);
    }
    return stream.atEnd() ? std::move(contents) : nullptr;
}

} // namespace velquin
