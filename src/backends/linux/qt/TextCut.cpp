#include "backends/linux/qt/TextCut.h"

#include "backends/linux/qt/WrappedText.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace velquin {
namespace {

constexpr QChar ellipsis(0x2026);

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

QString cutToFit(const QString& text, const QFont& font, int width, int height) {
    const auto fits = [&](const QString& shown) {
        return WrappedText(shown, font, width).height() <= height;
    };
    if (fits(text)) {
        return text;
    }
    // The longest start that fits: `fitting` always fits (the "…" alone is shown even where it
    // does not), `tooLong` never does.
    qsizetype fitting = 0;
    qsizetype tooLong = text.size();
    while (tooLong - fitting > 1) {
        const qsizetype middle = fitting + (tooLong - fitting) / 2;
        if (fits(startWithEllipsis(text, middle))) {
            fitting = middle;
        } else {
            tooLong = middle;
        }
    }
    return startWithEllipsis(text, fitting);
}

} // namespace velquin
