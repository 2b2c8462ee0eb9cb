#pragma once

#include <QSyntaxHighlighter>

namespace velquin {

// Draws the emoji of a document from the colour emoji font, as the user types them too; the
// document's text stays as it is.
class ColorEmojiHighlighter final : public QSyntaxHighlighter {
public:
    explicit ColorEmojiHighlighter(QTextDocument* document);

protected:
    void highlightBlock(const QString& text) override;
};

} // namespace velquin
