#include "backends/linux/qt/ColorEmojiHighlighter.h"

#include "backends/linux/qt/ColorEmoji.h"

namespace velquin {

ColorEmojiHighlighter::ColorEmojiHighlighter(QTextDocument* document)
    : QSyntaxHighlighter(document) {}

void ColorEmojiHighlighter::highlightBlock(const QString& text) {
    for (const QTextLayout::FormatRange& range : colorEmojiFormats(text)) {
        setFormat(range.start, range.length, range.format);
    }
}

} // namespace velquin
