#include "FakeNotificationServer.h"

namespace velquin {
namespace {

constexpr auto serviceName = "org.freedesktop.Notifications";
constexpr auto objectPath = "/org/freedesktop/Notifications";
constexpr auto connectionName = "notification-server";

} // namespace

FakeNotificationServer::FakeNotificationServer(const std::string& busAddress, bool answers)
    : bus_(QDBusConnection::connectToBus(QString::fromStdString(busAddress),
                                         QString::fromLatin1(connectionName)))
    , answers_(answers) {
    bus_.registerVirtualObject(QString::fromLatin1(objectPath), this);
    registered_ = bus_.registerService(QString::fromLatin1(serviceName));
}

FakeNotificationServer::~FakeNotificationServer() {
    bus_.unregisterService(QString::fromLatin1(serviceName));
    bus_.unregisterObject(QString::fromLatin1(objectPath));
    QDBusConnection::disconnectFromBus(QString::fromLatin1(connectionName));
}

bool FakeNotificationServer::handleMessage(const QDBusMessage& message,
                                           const QDBusConnection& connection) {
    if (message.member() != QStringLiteral("Notify")) {
        return false;
    }
    calls_.push_back(message);
    if (answers_) {
        connection.send(message.createReply(QVariant::fromValue(quint32{7})));
    }
    return true;
}

} // namespace velquin
