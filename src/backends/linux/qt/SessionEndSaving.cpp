#include "backends/linux/qt/SessionEndSaving.h"

#include <QGuiApplication>
#include <QSessionManager>

namespace velquin {

SessionEndSaving::SessionEndSaving(std::function<void()> save) {
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (application == nullptr) {
        return;
    }
    QObject::connect(application, &QGuiApplication::commitDataRequest, &receiver_,
                     [save = std::move(save)](QSessionManager& manager) {
                         manager.setRestartHint(QSessionManager::RestartNever);
                         save();
                     });
}

} // namespace velquin
