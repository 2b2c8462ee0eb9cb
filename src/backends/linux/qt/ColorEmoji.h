#pragma once

#include <QString>
#include <QTextLayout>

namespace velquin {

// The ranges of `text` to draw with the system's colour emoji font, and that font: every
// character that shows as an emoji (one that does by default, or one asked to with U+FE0F or a
// keycap), with its modifiers, joined parts and tags, that the font holds. Qt picks a font per
// character, so the first font with a sequence's base would draw it in black and white and its
// skin tone or joined parts beside it; the ranges keep a whole sequence in the one font, where
// it becomes one glyph. None without a colour emoji font.
QList<QTextLayout::FormatRange> colorEmojiFormats(const QString& text);

} // namespace velquin
