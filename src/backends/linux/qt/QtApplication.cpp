#include "backends/linux/qt/QtApplication.h"

#include <QTimer>
#include <QWidget>

namespace velquin {

void QtApplication::run(ApplicationDelegate& delegate) {
    QApplication::setQuitOnLastWindowClosed(
        delegate.applicationShouldTerminateAfterLastWindowClosed());
    QTimer::singleShot(0, &application_, [&delegate] { delegate.applicationDidFinishLaunching(); });
    QApplication::exec();
    delegate.applicationWillTerminate();
}

void QtApplication::activateIgnoringOtherApps(bool) {
    // X11 has no application to bring forward, only windows: raise the ones shown. A dialog
    // shown next activates itself.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && !window->testAttribute(Qt::WA_ShowWithoutActivating) &&
            !window->property(leftBehindOnActivationProperty).toBool()) {
            window->raise();
            window->activateWindow();
        }
    }
}

void QtApplication::terminate() {
    // Ends nested loops too, so a modal dialog or a wait that is running returns first.
    QApplication::quit();
}

} // namespace velquin
