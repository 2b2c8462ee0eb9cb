#include "backends/linux/qt/TrayAbsenceNotice.h"

#include <QPointer>

namespace velquin {

TrayAbsenceNotice::TrayAbsenceNotice(NoTrayTelling telling, StatusMenuWindow& window)
    : telling_(std::move(telling))
    , window_(window) {
    wait_.setSingleShot(true);
    QObject::connect(&wait_, &QTimer::timeout, &wait_, [this] { tell(); });
}

void TrayAbsenceNotice::trayMissing() {
    if (waitStarted_ || trayFound_) {
        return;
    }
    waitStarted_ = true;
    wait_.start(telling_.wait);
}

void TrayAbsenceNotice::trayFound() {
    trayFound_ = true;
    wait_.stop();
    window_.clearNotice();
}

void TrayAbsenceNotice::tell() {
    if (!telling_.deliver) {
        return;
    }
    telling_.deliver(telling_.notice, [this, alive = QPointer<QTimer>(&wait_)] {
        if (!alive || trayFound_) {
            return;
        }
        window_.setNotice(telling_.notice);
        window_.show();
    });
}

} // namespace velquin
