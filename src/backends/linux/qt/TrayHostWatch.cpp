#include "backends/linux/qt/TrayHostWatch.h"

#include "backends/linux/qt/XEmbedTrayPresence.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

namespace velquin {
namespace {

const QString watcherName = QStringLiteral("org.kde.StatusNotifierWatcher");
constexpr int xembedPollMilliseconds = 1000;

bool watcherIsPresent() {
    const auto* bus = QDBusConnection::sessionBus().interface();
    return bus != nullptr && bus->isServiceRegistered(watcherName).value();
}

} // namespace

TrayHostWatch::TrayHostWatch(std::function<void()> onHost)
    : onHost_(std::move(onHost))
    , watcher_(watcherName, QDBusConnection::sessionBus(),
               QDBusServiceWatcher::WatchForRegistration) {
    QObject::connect(&watcher_, &QDBusServiceWatcher::serviceRegistered, &watcher_,
                     [this] { tell(); });
    QObject::connect(&xembedPoll_, &QTimer::timeout, &xembedPoll_, [this] {
        if (xembedTrayIsPresent()) {
            tell();
        }
    });
    if (hostIsPresent()) {
        told_ = true;
        return;
    }
    xembedPoll_.start(xembedPollMilliseconds);
}

bool TrayHostWatch::hostIsPresent() {
    return watcherIsPresent() || xembedTrayIsPresent();
}

void TrayHostWatch::tell() {
    if (told_) {
        return;
    }
    told_ = true;
    xembedPoll_.stop();
    onHost_();
}

} // namespace velquin
