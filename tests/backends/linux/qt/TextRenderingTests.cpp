#include "backends/linux/qt/ColorEmoji.h"
#include "backends/linux/qt/PanelTextEdit.h"
#include "backends/linux/qt/PopoverFrame.h"
#include "backends/linux/qt/QtAnimator.h"
#include "backends/linux/qt/QtInterfaceResources.h"
#include "backends/linux/qt/QtView.h"
#include "backends/linux/qt/WrappedText.h"
#include "backends/linux/qt/WrappingLabel.h"

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <gtest/gtest.h>

namespace velquin {
namespace {

// The popover's content as the application loads it, shown in a popover's window.
struct Popover {
    Popover() {
        auto content = QtInterfaceResources(animator).loadView("PopOverViewController");
        view = std::static_pointer_cast<QtView>(content->view);
        field = content->textFields.at("textField");
        label = view->widget().findChild<QLabel*>("textField");
        frame.setContent(&view->widget());
        frame.show();
    }
    void show(const QString& text, QSize within) {
        field->setStringValue(text.toStdU16String());
        view->fitWithin(within);
        view->widget().layout()->activate();
        frame.layout()->activate();
    }
    // The lines as the label lays them out in its width.
    WrappedText shownText() const {
        return WrappedText(label->text(), label->font(), label->contentsRect().width());
    }
    QtAnimator animator;
    // Before the content, which leaves it when the view goes.
    PopoverFrame frame;
    std::shared_ptr<QtView> view;
    std::shared_ptr<TextField> field;
    QLabel* label = nullptr;
};

// What a widget draws over white: where, and how many of its pixels are of a strong colour.
struct Ink {
    QRect bounds;
    int colored = 0;
};

Ink inkOf(QWidget& widget) {
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    widget.render(&image, {}, {}, QWidget::DrawChildren);
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.rgb() == QColor(Qt::white).rgb()) {
                continue;
            }
            ink.bounds |= QRect(x, y, 1, 1);
            ink.colored += pixel.hsvSaturation() > 100 && pixel.value() > 60 ? 1 : 0;
        }
    }
    return ink;
}

QFont large(QFont font) {
    font.setPixelSize(32);
    return font;
}

// Sequences that other fonts draw as a black-and-white base beside its parts; a face drawn as
// one glyph is the measure.
const QString reference = QString::fromUtf8("\xF0\x9F\x98\x80");
const struct {
    const char* name;
    QString sequence;
} sequences[] = {
    {"thumb with a skin tone", QString::fromUtf8("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD")},
    {"rainbow flag", QString::fromUtf8("\xF0\x9F\x8F\xB3\xEF\xB8\x8F\xE2\x80\x8D\xF0\x9F\x8C\x88")},
    {"woman technologist with a skin tone",
     QString::fromUtf8("\xF0\x9F\x91\xA9\xF0\x9F\x8F\xBF\xE2\x80\x8D\xF0\x9F\x92\xBB")},
    {"red heart", QString::fromUtf8("\xE2\x9D\xA4\xEF\xB8\x8F")},
};

void expectOneColoredGlyph(QWidget& widget, const std::function<void(const QString&)>& show,
                           const char* where) {
    show(reference);
    const Ink one = inkOf(widget);
    ASSERT_GT(one.colored, 100) << where
                                << ": the reference emoji is drawn in colour (the tests group of "
                                   "scripts/install-packages.sh installs a colour emoji font)";
    for (const auto& s : sequences) {
        show(s.sequence);
        const Ink ink = inkOf(widget);
        EXPECT_GT(ink.colored, one.colored / 4) << where << ", " << s.name << ": in colour";
        EXPECT_LE(ink.bounds.width(), one.bounds.width() * 5 / 4)
            << where << ", " << s.name << ": one glyph wide";
    }
}

TEST(TextRendering, EmojiSequencesAreOneGlyphInColourInThePopoverAndThePanel) {
    Popover popover;
    popover.label->setFont(large(popover.label->font()));
    expectOneColoredGlyph(
        *popover.label,
        [&](const QString& text) {
            popover.show(text, {1920, 1080});
        },
        "popover");
    const QFont font = popover.label->font();
    for (const auto& s : sequences) {
        EXPECT_EQ(WrappedText(s.sequence, font, unboundedWidth).widestLine(),
                  WrappedText(reference, font, unboundedWidth).widestLine())
            << s.name << ": the advance of one glyph";
    }

    PanelTextEdit panel(nullptr);
    panel.setFont(large(panel.font()));
    panel.place({0, 0, 300, 60});
    expectOneColoredGlyph(
        panel, [&](const QString& text) { panel.setPlainText(text); }, "panel");
}

TEST(TextRendering, OnlyWhatShowsAsAnEmojiTakesTheEmojiFont) {
    const QString digitsAndSigns = QStringLiteral("Call 112 #3 * 4 (c) \u00A9 \u2122 \u263A ok");
    EXPECT_TRUE(colorEmojiFormats(digitsAndSigns).isEmpty())
        << "digits, signs and symbols shown as text by default stay in the text's font";
    EXPECT_TRUE(colorEmojiFormats(QString::fromUtf8("\xE2\x9D\xA4\xEF\xB8\x8E")).isEmpty())
        << "asked to show as text";

    const QString keycap = QString::fromUtf8("1\xEF\xB8\x8F\xE2\x83\xA3");
    const QString smile = QString::fromUtf8("\xE2\x98\xBA\xEF\xB8\x8F");
    const QString flag = QString::fromUtf8("\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA");
    const QString text = QStringLiteral("1 ") + keycap + QStringLiteral(" a") + smile + flag +
                         sequences[1].sequence + QStringLiteral(" b");
    const auto formats = colorEmojiFormats(text);
    ASSERT_EQ(formats.size(), 2);
    EXPECT_EQ(text.mid(formats[0].start, formats[0].length), keycap);
    EXPECT_EQ(text.mid(formats[1].start, formats[1].length), smile + flag + sequences[1].sequence)
        << "emoji side by side make one range";
}

TEST(TextRendering, AWordLongerThanALineIsShownWholeOrCutWithAnEllipsis) {
    const QString word =
        QStringLiteral("Donaudampfschifffahrtsgesellschaftskapitaensmuetze").repeated(8).left(390);
    Popover popover;
    const int lineSpacing = popover.label->fontMetrics().lineSpacing();

    popover.show(word, {1920, 1080});
    EXPECT_EQ(popover.label->text(), word);
    EXPECT_LE(popover.shownText().widestLine(), popover.label->contentsRect().width())
        << "no line runs past the label";
    EXPECT_LE(popover.shownText().height(), popover.label->contentsRect().height())
        << "every line shows";
    EXPECT_TRUE(popover.frame.rect().contains(popover.label->geometry()));
    Ink ink = inkOf(*popover.label);
    EXPECT_GE(ink.bounds.height(), 4 * lineSpacing) << "the word wraps onto more lines";
    EXPECT_GE(ink.bounds.bottom(), popover.label->height() - lineSpacing)
        << "the last line is drawn";

    popover.show(word, {300, 3 * lineSpacing + 16});
    EXPECT_TRUE(popover.label->text().endsWith(QChar(0x2026))) << "visibly cut";
    EXPECT_TRUE(word.startsWith(popover.label->text().chopped(1)));
    EXPECT_LE(popover.shownText().widestLine(), popover.label->contentsRect().width());
    EXPECT_LE(popover.shownText().height(), popover.label->contentsRect().height());
    EXPECT_LE(popover.label->height(), 3 * lineSpacing);
    ink = inkOf(*popover.label);
    EXPECT_GE(ink.bounds.height(), 2 * lineSpacing) << "the lines that fit are used";

    PanelTextEdit panel(nullptr);
    panel.setReadOnly(true);
    panel.place({0, 0, 300, 60});
    panel.setPlainText(word);
    EXPECT_GE(panel.textHeight(), 4 * lineSpacing) << "the panel wraps the word too";
    EXPECT_LE(panel.document()->idealWidth(), 300);
}

TEST(TextRendering, ARightToLeftTextKeepsToTheRightAndTabsKeepTheirStops) {
    WrappingLabel label(nullptr);
    label.setFixedWidth(300);
    label.setText(QString::fromUtf8("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D hello"));
    label.setFixedHeight(label.heightForWidth(300));
    const Ink ink = inkOf(label);
    EXPECT_GE(ink.bounds.right(), 290);
    EXPECT_GT(ink.bounds.left(), 150);

    // A tab reaches the next stop eight x wide, as other labels draw it.
    const QFontMetrics metrics(label.font());
    const int tabStop = 8 * metrics.horizontalAdvance(QLatin1Char('x'));
    EXPECT_NEAR(WrappedText(QStringLiteral("a\tb"), label.font(), unboundedWidth).widestLine(),
                tabStop + metrics.horizontalAdvance(QLatin1Char('b')), 3);
}

} // namespace
} // namespace velquin
