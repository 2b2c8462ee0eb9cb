#pragma once

#include <QFontMetrics>
#include <QString>

namespace velquin {

// What is shown of `text` in a word-wrapping label `width` pixels wide with `metrics`, where at
// most `height` pixels of it can show: the text itself where it fits, else its longest start
// that fits with "…" after it, so that the reader sees it was cut. The cut falls between
// characters as the user perceives them, and blank space before the "…" is dropped.
QString cutToFit(const QString& text, const QFontMetrics& metrics, int width, int height);

// The height of `text` wrapped at `width` pixels, as a word-wrapping plain-text label lays it out.
int wrappedHeight(const QString& text, const QFontMetrics& metrics, int width);

} // namespace velquin
