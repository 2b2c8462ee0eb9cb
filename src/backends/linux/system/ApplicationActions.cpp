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

ApplicationActions::ApplicationActions(QDBusConnection bus, std::vector<std::string> known,
                                       std::vector<Method> methods)
    : bus_(std::move(bus))
    , known_(std::move(known))
    , methods_(std::move(methods)) {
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
    performAny_ = std::move(perform);
    performWaiting();
}

void ApplicationActions::setHandler(std::vector<std::string> actions,
                                    std::function<void(const std::string& action)> perform) {
    handlers_.push_back({std::move(actions), std::move(perform)});
    performWaiting();
}

const ApplicationActions::Handler* ApplicationActions::handlerFor(const std::string& action) const {
    for (const auto& handler : handlers_) {
        if (std::find(handler.actions.begin(), handler.actions.end(), action) !=
            handler.actions.end()) {
            return &handler;
        }
    }
    return nullptr;
}

void ApplicationActions::perform(const std::string& action) {
    if (const auto* handler = handlerFor(action)) {
        handler->perform(action);
    } else if (performAny_) {
        performAny_(action);
    } else {
        waiting_.push_back(action);
    }
}

void ApplicationActions::performWaiting() {
    for (const auto& action : std::exchange(waiting_, {})) {
        perform(action);
    }
}

QString ApplicationActions::introspect(const QString&) const {
    QString methods;
    for (const auto& method : methods_) {
        methods +=
            QStringLiteral("  <method name=\"%1\"/>\n").arg(QString::fromStdString(method.name));
    }
    return QStringLiteral(R"xml(<interface name="org.freedesktop.Application">
  <method name="ActivateAction">
    <arg type="s" name="action_name" direction="in"/>
    <arg type="av" name="parameter" direction="in"/>
    <arg type="a{sv}" name="platform_data" direction="in"/>
  </method>
</interface>
)xml") + (methods_.empty() ? QString()
                           : QStringLiteral("<interface name=\"%1\">\n%2</interface>\n")
                                 .arg(QString::fromLatin1(methodsInterface), methods));
}

bool ApplicationActions::handleMessage(const QDBusMessage& message,
                                       const QDBusConnection& connection) {
    if (message.interface() == QLatin1String(methodsInterface)) {
        const auto method = std::find_if(methods_.begin(), methods_.end(), [&](const Method& m) {
            return message.member() == QString::fromStdString(m.name);
        });
        if (method == methods_.end() || !message.signature().isEmpty()) {
            connection.send(message.createErrorReply(
                QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"),
                QStringLiteral("Velquin has no method %1 taking these arguments")
                    .arg(message.member())));
            return true;
        }
        connection.send(message.createReply());
        perform(method->action);
        return true;
    }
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
    perform(action);
    return true;
}

std::optional<std::string> askForAction(QDBusConnection bus, const QString& busName,
                                        const std::string& action) {
    auto call =
        QDBusMessage::createMethodCall(busName, QString::fromLatin1(ApplicationActions::objectPath),
                                       applicationInterface, QStringLiteral("ActivateAction"));
    call << QString::fromStdString(action) << QVariantList() << QVariantMap();
    call.setAutoStartService(false);
    const QDBusMessage reply = bus.call(call, QDBus::BlockWithGui);
    if (reply.type() == QDBusMessage::ReplyMessage) {
        return std::nullopt;
    }
    return reply.errorMessage().toStdString();
}

} // namespace velquin
