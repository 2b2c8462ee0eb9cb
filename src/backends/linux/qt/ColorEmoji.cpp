#include "backends/linux/qt/ColorEmoji.h"

#include <QFontMetrics>
#include <QStringView>
#include <QTextBoundaryFinder>
#include <fontconfig/fontconfig.h>
#include <optional>
#include <unicode/uchar.h>

namespace velquin {
namespace {

constexpr char32_t textPresentation = 0xFE0E;
constexpr char32_t emojiPresentation = 0xFE0F;
constexpr char32_t combiningKeycap = 0x20E3;

// What fontconfig gives for its "emoji" family, where that is a colour font.
std::optional<QString> findColorEmojiFamily() {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("emoji"));
    if (pattern == nullptr) {
        return std::nullopt;
    }
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (match == nullptr) {
        return std::nullopt;
    }
    std::optional<QString> family;
    FcBool color = FcFalse;
    FcChar8* name = nullptr;
    if (FcPatternGetBool(match, FC_COLOR, 0, &color) == FcResultMatch && color == FcTrue &&
        FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch) {
        family = QString::fromUtf8(reinterpret_cast<const char*>(name));
    }
    FcPatternDestroy(match);
    return family;
}

const std::optional<QString>& colorEmojiFamily() {
    static const std::optional<QString> family = findColorEmojiFamily();
    return family;
}

bool showsAsColorEmoji(QStringView cluster) {
    const QList<uint> characters = cluster.toUcs4();
    if (characters.contains(textPresentation)) {
        return false;
    }
    return u_hasBinaryProperty(static_cast<UChar32>(characters.front()),
                               UCHAR_EMOJI_PRESENTATION) ||
           characters.contains(emojiPresentation) || characters.contains(combiningKeycap);
}

bool holds(const QFontMetrics& emojiFont, QStringView cluster) {
    for (const uint character : cluster.toUcs4()) {
        // Variation selectors select the font; they need no glyph of their own.
        if (character != emojiPresentation && !emojiFont.inFontUcs4(character)) {
            return false;
        }
    }
    return true;
}

} // namespace

QList<QTextLayout::FormatRange> colorEmojiFormats(const QString& text) {
    QList<QTextLayout::FormatRange> formats;
    const std::optional<QString>& family = colorEmojiFamily();
    if (!family) {
        return formats;
    }
    QTextCharFormat emoji;
    emoji.setFontFamilies(QStringList{*family});
    // One font for the whole sequence: no other font's glyph may split it.
    emoji.setFontStyleStrategy(QFont::NoFontMerging);
    QFont emojiFont(*family);
    emojiFont.setStyleStrategy(QFont::NoFontMerging);
    const QFontMetrics emojiMetrics(emojiFont);

    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = clusters.toNextBoundary(); end != -1; end = clusters.toNextBoundary()) {
        const QStringView cluster = QStringView(text).sliced(start, end - start);
        if (showsAsColorEmoji(cluster) && holds(emojiMetrics, cluster)) {
            if (!formats.isEmpty() && formats.back().start + formats.back().length == start) {
                formats.back().length += static_cast<int>(cluster.size());
            } else {
                formats.append({static_cast<int>(start), static_cast<int>(cluster.size()), emoji});
            }
        }
        start = end;
    }
    return formats;
}

} // namespace velquin
