#include "backends/linux/qt/TextCut.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace velquin {
namespace {

constexpr QChar ellipsis(0x2026);
// Tall enough for any text a popover is asked to show.
constexpr int unboundedHeight = 1 << 20;

QString startWithEllipsis(const QString& text, qsizetype length) {
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    graphemes.setPosition(length);
    if (!graphemes.isAtBoundary()) {
        length = std::max<qsizetype>(graphemes.toPreviousBoundary(), 0);
    }
    while (length > 0 && text.at(length - 1).isSpace()) {
        --length;
    }
    return text.left(length) + ellipsis;
}

} // namespace

int wrappedHeight(const QString& text, const QFontMetrics& metrics, int width) {
    // The flags with which a word-wrapping label measures its plain text.
    return metrics
        .boundingRect(QRect(0, 0, width, unboundedHeight), Qt::AlignLeft | Qt::TextWordWrap, text)
        .height();
}

QString cutToFit(const QString& text, const QFontMetrics& metrics, int width, int height) {
    if (wrappedHeight(text, metrics, width) <= height) {
        return text;
    }
    // The longest start that fits: `fitting` always fits (the "…" alone is shown even where it
    // does not), `tooLong` never does.
    qsizetype fitting = 0;
    qsizetype tooLong = text.size();
    while (tooLong - fitting > 1) {
        const qsizetype middle = fitting + (tooLong - fitting) / 2;
        if (wrappedHeight(startWithEllipsis(text, middle), metrics, width) <= height) {
            fitting = middle;
        } else {
            tooLong = middle;
        }
    }
    return startWithEllipsis(text, fitting);
}

} // namespace velquin
