#pragma once

#include <QFont>
#include <QString>

namespace velquin {

// What is shown of `text` laid out as WrappedText `width` pixels wide in `font`, where at most
// `height` pixels of it can show: the text itself where it fits, else its longest start
// that fits with "…" after it, so that the reader sees it was cut. The cut falls between
// characters as the user perceives them, and blank space before the "…" is dropped.
QString cutToFit(const QString& text, const QFont& font, int width, int height);

} // namespace velquin
