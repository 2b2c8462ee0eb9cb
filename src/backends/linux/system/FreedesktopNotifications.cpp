#include "backends/linux/system/FreedesktopNotifications.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QStringList>
#include <QVariantMap>

namespace velquin {
namespace {

// Servers may read the message as markup, in which text such as "a < b & c" is lost.
QString escapedForMarkup(const std::u16string& text) {
    QString escaped;
    for (const QChar character : QString::fromStdU16String(text)) {
        if (character == u'&') {
            escaped += QStringLiteral("&amp;");
        } else if (character == u'<') {
            escaped += QStringLiteral("&lt;");
        } else if (character == u'>') {
            escaped += QStringLiteral("&gt;");
        } else {
            escaped += character;
        }
    }
    return escaped;
}

} // namespace

FreedesktopNotifications::FreedesktopNotifications(Log& log, QDBusConnection bus,
                                                   std::chrono::milliseconds answerWait)
    : log_(log)
    , bus_(std::move(bus))
    , answerWait_(answerWait)
    , pending_(std::make_unique<QObject>()) {}

FreedesktopNotifications::~FreedesktopNotifications() = default;

void FreedesktopNotifications::deliver(const UserNotification& notification) {
    deliver(notification, nullptr);
}

void FreedesktopNotifications::deliver(const UserNotification& notification,
                                       std::function<void()> whenNotShown) {
    const auto title = QString::fromStdU16String(notification.title).toStdString();
    if (!bus_.isConnected()) {
        log_.write("Notification not shown, there is no session bus: " + title);
        if (whenNotShown) {
            // Never from inside the call: the caller may not be ready for it yet.
            QMetaObject::invokeMethod(pending_.get(), std::move(whenNotShown),
                                      Qt::QueuedConnection);
        }
        return;
    }
    auto call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.Notifications"),
                                               QStringLiteral("/org/freedesktop/Notifications"),
                                               QStringLiteral("org.freedesktop.Notifications"),
                                               QStringLiteral("Notify"));
    // Application name, id of a notification to replace (none), icon, summary, body, actions,
    // hints, and how long to show it (the server decides).
    call << QStringLiteral("Velquin") << quint32{0} << QString()
         << QString::fromStdU16String(notification.title) << escapedForMarkup(notification.message)
         << QStringList() << QVariantMap() << qint32{-1};
    auto* watcher = new QDBusPendingCallWatcher(
        bus_.asyncCall(call, static_cast<int>(answerWait_.count())), pending_.get());
    QObject::connect(
        watcher, &QDBusPendingCallWatcher::finished, pending_.get(),
        [this, title, whenNotShown = std::move(whenNotShown)](QDBusPendingCallWatcher* finished) {
            if (finished->isError()) {
                log_.write("Notification not shown, no notification server "
                           "answered (" +
                           finished->error().message().toStdString() + "): " + title);
                if (whenNotShown) {
                    whenNotShown();
                }
            }
            finished->deleteLater();
        });
}

} // namespace velquin
