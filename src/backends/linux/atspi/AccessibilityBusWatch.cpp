#include "backends/linux/atspi/AccessibilityBusWatch.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QThread>

namespace velquin {

std::unique_ptr<AccessibilityBusWatch> AccessibilityBusWatch::onSessionBus() {
    if (QCoreApplication::instance() == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<AccessibilityBusWatch>(new AccessibilityBusWatch());
}

AccessibilityBusWatch::AccessibilityBusWatch()
    : watcher_(QStringLiteral("org.a11y.Bus"), QDBusConnection::sessionBus(),
               QDBusServiceWatcher::WatchForOwnerChange) {
    QObject::connect(&watcher_, &QDBusServiceWatcher::serviceOwnerChanged, &watcher_,
                     [this](const QString&, const QString&, const QString& newOwner) {
                         newOwner_ = newOwner_ || !newOwner.isEmpty();
                     });
}

bool AccessibilityBusWatch::takeNewOwner() {
    if (!newOwner_ || QThread::currentThread()->loopLevel() > 1) {
        return false;
    }
    newOwner_ = false;
    return true;
}

} // namespace velquin
