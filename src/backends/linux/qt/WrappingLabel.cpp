#include "backends/linux/qt/WrappingLabel.h"

#include "backends/linux/qt/WrappedText.h"

#include <QPainter>
#include <algorithm>

namespace velquin {

WrappingLabel::WrappingLabel(QWidget* parent)
    : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

QSize WrappingLabel::sizeHint() const {
    const QMargins margins = contentsMargins();
    const int textWidth = WrappedText(text(), font(), unboundedWidth).widestLine();
    const int width = std::min(textWidth + margins.left() + margins.right(), maximumWidth());
    return {width, heightForWidth(width)};
}

QSize WrappingLabel::minimumSizeHint() const {
    return sizeHint();
}

int WrappingLabel::heightForWidth(int width) const {
    const QMargins margins = contentsMargins();
    const int textWidth = std::max(width - margins.left() - margins.right(), 1);
    return WrappedText(text(), font(), textWidth).height() + margins.top() + margins.bottom();
}

void WrappingLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QRect area = contentsRect();
    WrappedText(text(), font(), area.width()).draw(painter, area.topLeft());
}

} // namespace velquin
