#include "backends/linux/qt/WrappedText.h"

#include "backends/linux/qt/ColorEmoji.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace velquin {

WrappedText::WrappedText(const QString& text, const QFont& font, int width) {
    // A layout breaks lines at line separators only; the text keeps its length, so the emoji
    // ranges still fall on it.
    QString lines = text;
    lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
    layout_.setText(lines);
    layout_.setFont(font);
    // As Qt's own text drawing sets them: the direction of the text's first letter, which a
    // right-to-left text aligns to the right by, tab stops eight x wide, and lines the font's
    // leading apart.
    const QFontMetricsF metrics(font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const bool rightToLeft = text.isRightToLeft();
    option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    option.setAlignment(rightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    option.setTabStopDistance(metrics.horizontalAdvance(QLatin1Char('x')) * 8);
    layout_.setTextOption(option);
    layout_.setFormats(colorEmojiFormats(text));

    const qreal leading = metrics.leading();
    layout_.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
        line.setLineWidth(width);
        if (line.lineNumber() > 0) {
            y += leading;
        }
        line.setPosition(QPointF(0, y));
        y += line.height();
        widest_ = std::max(widest_, line.naturalTextWidth());
    }
    layout_.endLayout();
    height_ = y;
}

int WrappedText::height() const {
    return static_cast<int>(std::ceil(height_));
}

int WrappedText::widestLine() const {
    return static_cast<int>(std::ceil(widest_));
}

void WrappedText::draw(QPainter& painter, QPointF topLeft) const {
    layout_.draw(&painter, topLeft);
}

} // namespace velquin
