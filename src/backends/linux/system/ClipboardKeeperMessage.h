#pragma once

#include <QByteArray>
#include <memory>

class QMimeData;

namespace velquin {

// What the clipboard keeper is given to offer: every format of a QMimeData with its bytes, as
// one message that a pipe carries.
QByteArray encodeKeeperMessage(const QMimeData& contents);

// Null when `message` is not one whole message.
std::unique_ptr<QMimeData> decodeKeeperMessage(const QByteArray& message);

} // namespace velquin
