#include "backends/linux/qt/PanelWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace velquin {

PanelWidget::PanelWidget()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {}

void PanelWidget::setLayer(std::optional<QColor> color, double cornerRadius) {
    layerColor_ = color;
    cornerRadius_ = cornerRadius;
    update();
}

void PanelWidget::paintEvent(QPaintEvent*) {
    if (!layerColor_) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(*layerColor_);
    painter.drawRoundedRect(QRectF(rect()), cornerRadius_, cornerRadius_);
}

void PanelWidget::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && onEscape_) {
        onEscape_();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PanelWidget::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && onActivationChange_) {
        onActivationChange_(isActiveWindow());
    }
}

void PanelWidget::mousePressEvent(QMouseEvent* event) {
    if (movable_ && event->button() == Qt::LeftButton) {
        dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
    }
    QWidget::mousePressEvent(event);
}

void PanelWidget::mouseMoveEvent(QMouseEvent* event) {
    if (dragOffset_) {
        move(event->globalPosition().toPoint() - *dragOffset_);
    }
    QWidget::mouseMoveEvent(event);
}

void PanelWidget::mouseReleaseEvent(QMouseEvent* event) {
    dragOffset_.reset();
    QWidget::mouseReleaseEvent(event);
}

} // namespace velquin
