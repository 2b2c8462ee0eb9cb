#include "backends/linux/qt/QtWindows.h"

#include "backends/linux/qt/ScreenCoordinates.h"

namespace velquin {

QtWindow::QtWindow(Rect contentRect)
    : content_(std::make_unique<QWidget>(nullptr, Qt::Tool | Qt::FramelessWindowHint |
                                                      Qt::WindowDoesNotAcceptFocus)) {
    QWidget& window = content_.widget();
    window.setAttribute(Qt::WA_ShowWithoutActivating);
    window.setGeometry(qtRect(contentRect, mainScreenGeometry()));
    content_.setFrameOnScreen(contentRect);
}

void QtWindow::setBackgroundColor(NamedColor color) {
    QWidget& window = content_.widget();
    window.setAutoFillBackground(color != NamedColor::Clear);
    if (color == NamedColor::Gray) {
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, QColor(128, 128, 128));
        window.setPalette(palette);
    }
}

void QtWindow::setOpaque(bool opaque) {
    content_.widget().setAttribute(Qt::WA_TranslucentBackground, !opaque);
}

void QtWindow::setAlphaValue(double alpha) {
    alpha_ = alpha;
    content_.widget().setWindowOpacity(alpha);
    updateMapping();
}

void QtWindow::setLevel(int level) {
    QWidget& window = content_.widget();
    const bool wasVisible = window.isVisible();
    window.setWindowFlag(Qt::WindowStaysOnTopHint, level >= WindowLevel::ScreenSaver);
    // Changing flags hides a window.
    if (wasVisible) {
        window.show();
    }
}

void QtWindow::makeKeyAndOrderFront() {
    orderedFront_ = true;
    updateMapping();
    if (content_.widget().isVisible()) {
        content_.widget().raise();
    }
}

void QtWindow::orderOut() {
    orderedFront_ = false;
    updateMapping();
}

void QtWindow::updateMapping() {
    content_.widget().setVisible(orderedFront_ && alpha_ > 0.0);
}

std::shared_ptr<Window> QtWindows::createWindow(Rect contentRect, std::uint64_t, BackingStoreType,
                                                bool) {
    return std::make_shared<QtWindow>(contentRect);
}

} // namespace velquin
