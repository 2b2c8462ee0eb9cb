#include "backends/linux/system/ApplicationActions.h"

#include <QDBusMessage>
#include <QVariantList>
#include <QVariantMap>
#include <algorithm>
#include <utility>

namespace velquin {
namespace {

const QString applicationInterface = QStringLiteral("org.freedesktop.Application");

} // namespace

ApplicationActions::ApplicationActions(QDBusConnection bus, std::vector<std::string> known)
    : bus_(std::move(bus))
    , known_(std::move(known)) {
    if (bus_.isConnected()) {
        bus_.registerVirtualObject(QString::fromLatin1(objectPath), this);
    }
}

ApplicationActions::~ApplicationActions() {
    if (bus_.isConnected()) {
        bus_.unregisterObject(QString::fromLatin1(objectPath));
    }
}

void ApplicationActions::setHandler(std::function<void(const std::string& action)> perform) {
    perform_ = std::move(perform);
    for (const auto& action : std::exchange(waiting_, {})) {
        perform_(action);
    }
}

QString ApplicationActions::introspect(const QString&) const {
    return QStringLiteral(R"xml(<interface name="org.freedesktop.Application">
  <method name="ActivateAction">
    <arg type="s" name="action_name" direction="in"/>
    <arg type="av" name="parameter" direction="in"/>
    <arg type="a{sv}" name="platform_data" direction="in"/>
  </method>
</interface>
)xml");
}

bool ApplicationActions::handleMessage(const QDBusMessage& message,
                                       const QDBusConnection& connection) {
    if (message.interface() != applicationInterface ||
        message.member() != QStringLiteral("ActivateAction")) {
        return false;
    }
    const auto arguments = message.arguments();
    const std::string action =
        arguments.isEmpty() ? std::string() : arguments.at(0).toString().toStdString();
    if (message.signature() != QStringLiteral("sava{sv}") ||
        std::find(known_.begin(), known_.end(), action) == known_.end()) {
        connection.send(
            message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"),
                                     QStringLiteral("Velquin has no action named '%1'")
                                         .arg(QString::fromStdString(action))));
        return true;
    }
    connection.send(message.createReply());
    if (perform_) {
        perform_(action);
    } else {
        waiting_.push_back(action);
    }
    return true;
}

std::optional<std::string> askForAction(QDBusConnection bus, const QString& busName,
                                        const std::string& action) {
    auto call =
        QDBusMessage::createMethodCall(busName, QString::fromLatin1(ApplicationActions::objectPath),
                                       applicationInterface, QStringLiteral("ActivateAction"));
    call << QString::fromStdString(action) << QVariantList() << QVariantMap();
    const QDBusMessage reply = bus.call(call, QDBus::BlockWithGui);
    if (reply.type() == QDBusMessage::ReplyMessage) {
        return std::nullopt;
    }
    return reply.errorMessage().toStdString();
}

} // namespace velquin
