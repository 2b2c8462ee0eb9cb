#include "backends/linux/qt/QtLayoutWindow.h"

namespace velquin {

void QtLayoutWindow::makeKeyAndOrderFront() {
    widget_->show();
    widget_->raise();
    widget_->activateWindow();
}

} // namespace velquin
