#pragma once

#include "platform/ports/Log.h"

#include <QDBusConnection>
#include <QDBusPendingCall>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <cstdint>
#include <optional>
#include <string>

namespace velquin {

// What the desktop's accessibility bus launcher last said about org.a11y.Status.IsEnabled, or
// why it said nothing.
struct AccessibilityBusAnswer {
    std::optional<bool> isEnabled;
    std::string whyNoAnswer;
};

// Follows IsEnabled of org.a11y.Bus without asking again: the property is read once, then kept
// current from the launcher's PropertiesChanged signal, and read anew only when the launcher's
// name changes owner (a launcher that ended or came back) or while the launcher does not
// answer. Main thread; nothing here blocks, except that the very first answer waits for the
// first read.
class AccessibilityBusStatus final : public QObject {
    Q_OBJECT

public:
    AccessibilityBusStatus(Log& log, QDBusConnection sessionBus);

    const AccessibilityBusAnswer& current();
    // Asks the launcher, starting it if need be, to turn accessibility on; the answer follows
    // when the launcher tells.
    void enable();

private slots:
    void propertiesChanged(const QString& interfaceName, const QVariantMap& changed,
                           const QStringList& invalidated);

private:
    void read();
    void readFinished(std::uint64_t serial, const QDBusPendingCall& call);
    void ownerChanged(const QString& newOwner);

    Log& log_;
    QDBusConnection bus_;
    AccessibilityBusAnswer answer_;
    bool answered_ = false;
    bool askAgain_ = false;
    std::optional<QDBusPendingCall> pendingRead_;
    // Tells the read in flight from earlier ones whose answers are no longer news.
    std::uint64_t readSerial_ = 0;
};

} // namespace velquin
