#include "backends/linux/qt/PopoverFrame.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <algorithm>

namespace velquin {
namespace {

constexpr qreal cornerRadius = 6;

Qt::WindowFlags flagsFor(WindowingKind windowing) {
    const Qt::WindowFlags flags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                  Qt::WindowDoesNotAcceptFocus;
    // Override-redirect, of the utility type that no compositor focuses.
    return windowing == WindowingKind::xwayland ? flags | Qt::BypassWindowManagerHint : flags;
}

} // namespace

PopoverFrame::PopoverFrame(WindowingKind windowing)
    : QWidget(nullptr, flagsFor(windowing))
    , masked_(windowing == WindowingKind::x11) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Before the window exists: it needs a visual with alpha.
    setAttribute(Qt::WA_TranslucentBackground, !masked_);
    setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(arrowLength, arrowLength, arrowLength, arrowLength);
}

void PopoverFrame::setContent(QWidget* content) {
    if (content == content_) {
        return;
    }
    content_ = content;
    if (content) {
        layout()->addWidget(content);
        content->show();
    }
}

void PopoverFrame::setArrow(ArrowSide side, QPoint tipInFrame) {
    arrowSide_ = side;
    arrowTip_ = tipInFrame;
    if (masked_) {
        setMask(QRegion(outline().toFillPolygon().toPolygon()));
    }
    update();
}

void PopoverFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::Mid), 1));
    painter.setBrush(palette().color(QPalette::Window));
    painter.drawPath(outline());
}

void PopoverFrame::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (onResize_) {
        onResize_();
    }
}

QPainterPath PopoverFrame::outline() const {
    // The panel leaves room for the arrow on its arrow side only.
    QRectF body = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal length = arrowLength;
    switch (arrowSide_) {
    case ArrowSide::Top:
        body.setTop(body.top() + length);
        break;
    case ArrowSide::Bottom:
        body.setBottom(body.bottom() - length);
        break;
    case ArrowSide::Left:
        body.setLeft(body.left() + length);
        break;
    case ArrowSide::Right:
        body.setRight(body.right() - length);
        break;
    }
    QPainterPath path;
    path.addRoundedRect(body, cornerRadius, cornerRadius);

    // The arrow's base stays on the panel's straight part, whatever the tip.
    const qreal tipX = std::clamp<qreal>(arrowTip_.x(), body.left() + cornerRadius + length,
                                         body.right() - cornerRadius - length);
    const qreal tipY = std::clamp<qreal>(arrowTip_.y(), body.top() + cornerRadius + length,
                                         body.bottom() - cornerRadius - length);
    QPolygonF arrow;
    switch (arrowSide_) {
    case ArrowSide::Top:
        arrow << QPointF(tipX - length, body.top()) << QPointF(tipX, 0)
              << QPointF(tipX + length, body.top());
        break;
    case ArrowSide::Bottom:
        arrow << QPointF(tipX - length, body.bottom()) << QPointF(tipX, height())
              << QPointF(tipX + length, body.bottom());
        break;
    case ArrowSide::Left:
        arrow << QPointF(body.left(), tipY - length) << QPointF(0, tipY)
              << QPointF(body.left(), tipY + length);
        break;
    case ArrowSide::Right:
        arrow << QPointF(body.right(), tipY - length) << QPointF(width(), tipY)
              << QPointF(body.right(), tipY + length);
        break;
    }
    QPainterPath arrowPath;
    arrowPath.addPolygon(arrow);
    arrowPath.closeSubpath();
    return path.united(arrowPath);
}

} // namespace velquin
