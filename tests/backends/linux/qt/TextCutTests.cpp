#include "backends/linux/qt/TextCut.h"
#include "backends/linux/qt/WrappedText.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStringList>
#include <gtest/gtest.h>

namespace velquin {
namespace {

const QString ellipsis(QChar(0x2026));

QString linesFrom(int first, int last) {
    QStringList lines;
    for (int line = first; line <= last; ++line) {
        lines << QStringLiteral("line %1").arg(line);
    }
    return lines.join('\n');
}

QString words(int count) {
    QStringList words;
    for (int word = 0; word < count; ++word) {
        words << QStringLiteral("translation");
    }
    return words.join(' ');
}

TEST(TextCut, ShowsWhatFitsEndingWithAnEllipsis) {
    const QFont font = QApplication::font();
    const QFontMetrics metrics(font);
    const int width = 420;
    const int tenLines = WrappedText(linesFrom(1, 10), font, width).height();
    const struct {
        const char* name;
        QString text;
        int height;
        QString shown;
    } cases[] = {
        {"a text that fits, unchanged", linesFrom(1, 10), tenLines, linesFrom(1, 10)},
        {"many short lines: as many as fit", linesFrom(1, 60), tenLines,
         linesFrom(1, 10) + ellipsis},
        {"a terminal's empty rows: no blank before the ellipsis",
         QStringLiteral("$ ls\n") + QString(40, '\n'), tenLines, QStringLiteral("$ ls") + ellipsis},
        {"less than a line: the ellipsis alone", linesFrom(1, 2), metrics.height() / 2, ellipsis},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cutToFit(c.text, font, width, c.height), c.shown) << c.name;
    }
}

TEST(TextCut, ALongParagraphIsCutToTheHeightAtAWrappingWidth) {
    const QFont font = QApplication::font();
    const QFontMetrics metrics(font);
    const QString text = words(140);
    const int width = 300;
    const int fiveLines = 5 * metrics.lineSpacing();
    ASSERT_GT(WrappedText(text, font, width).height(), fiveLines);

    const QString shown = cutToFit(text, font, width, fiveLines);
    EXPECT_TRUE(shown.endsWith(ellipsis));
    EXPECT_TRUE(text.startsWith(shown.chopped(1)));
    EXPECT_LE(WrappedText(shown, font, width).height(), fiveLines);
    EXPECT_GT(WrappedText(shown, font, width).height(), 4 * metrics.lineSpacing())
        << "the last line is used too";
}

TEST(TextCut, NeverSplitsACharacter) {
    const QFont font = QApplication::font();
    const QFontMetrics metrics(font);
    QString faces;
    for (int face = 0; face < 400; ++face) {
        faces += QString::fromUtf8("\xF0\x9F\x98\x80 e\xCC\x81 ");
    }
    for (int height = metrics.lineSpacing(); height < 6 * metrics.lineSpacing(); height += 7) {
        const QString shown = cutToFit(faces, font, 200, height);
        ASSERT_TRUE(shown.endsWith(ellipsis));
        const QString kept = shown.chopped(1);
        ASSERT_TRUE(faces.startsWith(kept));
        const QChar next = faces.at(kept.size());
        EXPECT_FALSE(next.isLowSurrogate()) << "cut inside a pair at " << kept.size();
        EXPECT_NE(next, QChar(0x0301)) << "cut before a combining accent at " << kept.size();
    }
}

} // namespace
} // namespace velquin
