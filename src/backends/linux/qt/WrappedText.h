#pragma once

#include <QFont>
#include <QString>
#include <QTextLayout>

class QPainter;

namespace velquin {

// Plain text laid out as a popover shows it: wrapped at `width` pixels, between words where a
// break fits and anywhere in a word longer than a line, so that nothing runs past the width
// unseen; new lines break lines; emoji are drawn from the colour emoji font.
class WrappedText final {
public:
    WrappedText(const QString& text, const QFont& font, int width);

    // The height of all lines, rounded up to whole pixels.
    int height() const;
    // The width of the widest line, rounded up to whole pixels.
    int widestLine() const;
    void draw(QPainter& painter, QPointF topLeft) const;

private:
    QTextLayout layout_;
    qreal height_ = 0;
    qreal widest_ = 0;
};

// Wide enough that only new lines break a text.
constexpr int unboundedWidth = 1 << 20;

} // namespace velquin
