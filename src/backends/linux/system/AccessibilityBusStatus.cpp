#include "backends/linux/system/AccessibilityBusStatus.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

namespace velquin {
namespace {

const QString service = QStringLiteral("org.a11y.Bus");
const QString path = QStringLiteral("/org/a11y/bus");
const QString properties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString status = QStringLiteral("org.a11y.Status");
const QString isEnabled = QStringLiteral("IsEnabled");
const QStringList noLauncherErrors = {QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown"),
                                      QStringLiteral("org.freedesktop.DBus.Error.NameHasNoOwner")};
// Long enough for the launcher to start when asked to.
constexpr int callTimeoutMilliseconds = 3000;

} // namespace

AccessibilityBusStatus::AccessibilityBusStatus(Log& log, QDBusConnection sessionBus)
    : log_(log)
    , bus_(std::move(sessionBus)) {
    auto* watcher =
        new QDBusServiceWatcher(service, bus_, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& newOwner) {
                ownerChanged(newOwner);
            });
    bus_.connect(service, path, properties, QStringLiteral("PropertiesChanged"), this,
                 SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
    read();
}

const AccessibilityBusAnswer& AccessibilityBusStatus::current() {
    if (!answered_ && pendingRead_) {
        QDBusPendingCall first = *pendingRead_;
        first.waitForFinished();
        readFinished(readSerial_, first);
    } else if (askAgain_ && !pendingRead_) {
        // A launcher that failed to answer may answer later without changing owner: until it
        // does, each query asks again, for the next query.
        read();
    }
    return answer_;
}

void AccessibilityBusStatus::enable() {
    auto set = QDBusMessage::createMethodCall(service, path, properties, QStringLiteral("Set"));
    set << status << isEnabled << QVariant::fromValue(QDBusVariant(true));
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(set, callTimeoutMilliseconds), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* call) {
                call->deleteLater();
                if (call->isError()) {
                    log_.write("Could not turn accessibility on: " +
                               call->error().message().toStdString());
                }
                // A launcher that was already on says nothing; one just started says it anew.
                read();
            });
}

void AccessibilityBusStatus::read() {
    auto get = QDBusMessage::createMethodCall(service, path, properties, QStringLiteral("Get"));
    get << status << isEnabled;
    // Following the launcher never starts it: only asking for access does.
    get.setAutoStartService(false);
    pendingRead_ = bus_.asyncCall(get, callTimeoutMilliseconds);
    const std::uint64_t serial = ++readSerial_;
    auto* watcher = new QDBusPendingCallWatcher(*pendingRead_, this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, serial](QDBusPendingCallWatcher* call) {
                call->deleteLater();
                readFinished(serial, *call);
            });
}

void AccessibilityBusStatus::readFinished(std::uint64_t serial, const QDBusPendingCall& call) {
    if (serial != readSerial_ || !pendingRead_) {
        return;
    }
    pendingRead_.reset();
    answered_ = true;
    const QDBusMessage reply = call.reply();
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        answer_ = {std::nullopt, reply.errorMessage().toStdString()};
        // A launcher that is not there is watched for; one that is there and failed is not.
        askAgain_ = !noLauncherErrors.contains(reply.errorName());
        return;
    }
    askAgain_ = false;
    answer_ = {reply.arguments().constFirst().value<QDBusVariant>().variant().toBool(), {}};
}

void AccessibilityBusStatus::propertiesChanged(const QString& interfaceName,
                                               const QVariantMap& changed,
                                               const QStringList& invalidated) {
    if (interfaceName != status) {
        return;
    }
    if (const auto value = changed.constFind(isEnabled); value != changed.constEnd()) {
        // News newer than any read in flight.
        pendingRead_.reset();
        answered_ = true;
        askAgain_ = false;
        answer_ = {value->toBool(), {}};
    } else if (invalidated.contains(isEnabled)) {
        read();
    }
}

void AccessibilityBusStatus::ownerChanged(const QString& newOwner) {
    if (newOwner.isEmpty()) {
        pendingRead_.reset();
        answered_ = true;
        askAgain_ = false;
        answer_ = {std::nullopt, "its launcher has ended"};
        return;
    }
    read();
}

} // namespace velquin
