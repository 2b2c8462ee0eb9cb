#include "backends/linux/qt/QtPanel.h"

#include "backends/linux/qt/PanelPlacement.h"
#include "backends/linux/qt/ScreenCoordinates.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <utility>

namespace velquin {
namespace {

constexpr int margin = 10;

QColor colorOf(LayerColor color) {
    switch (color) {
    case LayerColor::SystemRed:
        return QColor(255, 59, 48);
    }
    return QColor(255, 59, 48);
}

} // namespace

QtPanel::QtPanel(Rect frame)
    : widget_(std::make_unique<PanelWidget>()) {
    widget_->setGeometry(qtRect(frame, mainScreenGeometry()));
    openingWidth_ = widget_->width();
    setCanBecomeKeyWindow(false);
    widget_->onEscape([this] {
        if (delegate_ != nullptr) {
            delegate_->cancelOperation();
        }
    });
    widget_->onActivationChange([this](bool active) { activationChanged(active); });
}

QtPanel::~QtPanel() {
    for (const auto& field : textFields_) {
        field->onHeightChange(nullptr);
    }
}

void QtPanel::makeKeyAndOrderFront() {
    if (!widget_->isVisible()) {
        // Where the user looks: on the pointer's monitor, in that monitor's scale. Where it
        // was left on that monitor it stays.
        const QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
        if (screen && QGuiApplication::screenAt(widget_->geometry().center()) != screen) {
            widget_->setGeometry(
                panelFrameOn(screen->geometry(), {openingWidth_, widget_->height()}));
            placeFields();
        }
        if (canBecomeKey_) {
            focusReturn_.remember();
        }
        for (const auto& field : textFields_) {
            field->layout();
        }
    }
    widget_->show();
    widget_->raise();
    if (canBecomeKey_) {
        widget_->activateWindow();
    }
}

void QtPanel::close() {
    if (!widget_->isVisible()) {
        return;
    }
    // Before hiding, which may report the deactivation at once.
    const bool wasKey = std::exchange(isKey_, false);
    widget_->hide();
    // Qt waits 0.4 s for the focus to come back before it lets a window that lost it go: opened
    // again within that time, the panel would get the keyboard without Qt ever activating it.
    if (QGuiApplication::focusWindow() == widget_->windowHandle()) {
        dropWindow();
    }
    if (!wasKey) {
        return;
    }
    focusReturn_.restore();
    if (delegate_ != nullptr) {
        delegate_->windowDidResignKey();
    }
}

void QtPanel::dropWindow() {
    if (!inActivationChange_) {
        widget_->destroyWindow();
        return;
    }
    // Closed as the window itself was being hidden (the application closing its windows at
    // exit): it must keep its window until that is over.
    QTimer::singleShot(0, widget_.get(), [widget = widget_.get()] {
        if (!widget->isVisible() && QGuiApplication::focusWindow() == widget->windowHandle()) {
            widget->destroyWindow();
        }
    });
}

void QtPanel::setFloatingPanel(bool floating) {
    setWindowFlag(Qt::WindowStaysOnTopHint, floating);
}

void QtPanel::setCanBecomeKeyWindow(bool canBecomeKey) {
    canBecomeKey_ = canBecomeKey;
    setWindowFlag(Qt::WindowDoesNotAcceptFocus, !canBecomeKey);
}

void QtPanel::setOpaque(bool opaque) {
    widget_->setAttribute(Qt::WA_TranslucentBackground, !opaque);
}

void QtPanel::setBackgroundColor(NamedColor color) {
    widget_->setAutoFillBackground(color != NamedColor::Clear);
    if (color == NamedColor::Gray) {
        QPalette palette = widget_->palette();
        palette.setColor(QPalette::Window, QColor(128, 128, 128));
        widget_->setPalette(palette);
    }
}

void QtPanel::setContentViewWantsLayer(bool wantsLayer) {
    wantsLayer_ = wantsLayer;
    updateLayer();
}

void QtPanel::setContentLayerBackgroundColor(LayerColor color) {
    layerColor_ = colorOf(color);
    updateLayer();
}

void QtPanel::setContentLayerCornerRadius(double radius) {
    cornerRadius_ = radius;
    updateLayer();
}

Rect QtPanel::frame() const {
    return seamRect(widget_->geometry(), mainScreenGeometry());
}

void QtPanel::setFrame(Rect frame, bool display, bool) {
    widget_->setGeometry(qtRect(frame, mainScreenGeometry()));
    placeFields();
    if (display) {
        widget_->update();
    }
}

void QtPanel::addTextField(std::shared_ptr<QtPanelTextField> field) {
    field->onHeightChange([this] { placeFields(); });
    textFields_.push_back(std::move(field));
    placeFields();
}

void QtPanel::setWindowFlag(Qt::WindowType flag, bool on) {
    const bool wasVisible = widget_->isVisible();
    widget_->setWindowFlag(flag, on);
    // Changing flags hides a window.
    if (wasVisible) {
        widget_->show();
    }
}

void QtPanel::activationChanged(bool active) {
    if (active) {
        isKey_ = widget_->isVisible();
        return;
    }
    if (!isKey_) {
        return;
    }
    isKey_ = false;
    if (delegate_ != nullptr) {
        inActivationChange_ = true;
        delegate_->windowDidResignKey();
        inActivationChange_ = false;
    }
}

void QtPanel::placeFields() {
    const int width = widget_->width() - 2 * margin;
    int top = margin;
    for (const auto& field : textFields_) {
        field->place({margin, top, width, field->height()});
        top += field->height() + margin;
    }
}

void QtPanel::updateLayer() {
    widget_->setLayer(wantsLayer_ ? layerColor_ : std::nullopt, cornerRadius_);
}

} // namespace velquin
