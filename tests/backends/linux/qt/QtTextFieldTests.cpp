#include "QtWait.h"
#include "backends/linux/qt/QtAnimator.h"
#include "backends/linux/qt/QtTextField.h"
#include "backends/linux/qt/WrappingLabel.h"

#include <QAccessible>
#include <gtest/gtest.h>

namespace velquin {
namespace {

struct Field {
    QtAnimator animator;
    QLabel label;
    QtTextField field{label, animator};
};

// Laid out as the popover's label, before the field is made on it.
QLabel& wrappingAt420(QLabel& label) {
    label.setWordWrap(true);
    label.setMaximumWidth(420);
    return label;
}

struct WrappingField {
    QtAnimator animator;
    WrappingLabel label{nullptr};
    QtTextField field{wrappingAt420(label), animator};
};

TEST(QtTextField, ShowsPlainTextAndTheGreyAttributeInGrey) {
    Field f;
    const QColor normal = f.label.palette().color(QPalette::WindowText);

    f.field.setAttributedStringValue({u"<b>Hello</b>", NamedColor::Gray});
    EXPECT_EQ(f.label.text(), "<b>Hello</b>");
    EXPECT_EQ(f.label.textFormat(), Qt::PlainText);
    EXPECT_EQ(f.label.palette().color(QPalette::WindowText), QColor(128, 128, 128));
    EXPECT_EQ(f.field.attributedStringValue(),
              (AttributedString{u"<b>Hello</b>", NamedColor::Gray}));

    f.field.setStringValue(u"Bonjour");
    EXPECT_EQ(f.field.stringValue(), u"Bonjour");
    EXPECT_EQ(f.field.attributedStringValue(), (AttributedString{u"Bonjour", std::nullopt}));
    EXPECT_EQ(f.label.palette().color(QPalette::WindowText), normal);
}

TEST(QtTextField, WithinASizeItShowsWhatFitsAndTheBusReadsWhatShows) {
    WrappingField f;
    QString lines;
    for (int line = 1; line <= 60; ++line) {
        lines += QStringLiteral("line %1\n").arg(line);
    }
    f.field.setStringValue(lines.toStdU16String());
    const int tenLines = 10 * f.label.fontMetrics().lineSpacing();

    f.field.fitWithin({300, tenLines});
    EXPECT_EQ(f.label.maximumWidth(), 300);
    EXPECT_TRUE(f.label.text().startsWith("line 1\nline 2\n"));
    EXPECT_TRUE(f.label.text().endsWith(QChar(0x2026)));
    EXPECT_LE(f.label.heightForWidth(300), tenLines);
    EXPECT_EQ(f.field.stringValue(), lines.toStdU16String()) << "the value stays whole";
    QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(&f.label);
    ASSERT_NE(readable, nullptr);
    EXPECT_EQ(readable->text(QAccessible::Name), f.label.text());

    f.field.setAttributedStringValue({lines.toStdU16String(), NamedColor::Gray});
    EXPECT_TRUE(f.label.text().endsWith(QChar(0x2026))) << "a later text is cut too";

    f.field.fitWithin({2000, 2000});
    EXPECT_EQ(f.label.maximumWidth(), 420) << "never wider than the label's own limit";
    EXPECT_EQ(f.label.text(), lines);
}

TEST(QtTextField, AlphaOutsideAGroupChangesAtOnce) {
    Field f;
    f.field.setAnimatorAlphaValue(0.25);
    EXPECT_DOUBLE_EQ(f.field.alphaValue(), 0.25);
}

TEST(QtTextField, AGroupAnimatesTheAlphaThenCompletesOutsideTheCall) {
    Field f;
    bool completed = false;
    f.animator.runAnimationGroup(
        {0.3, TimingFunction::EaseOut}, [&] { f.field.setAnimatorAlphaValue(0.0); },
        [&] { completed = true; });
    EXPECT_FALSE(completed);
    EXPECT_GT(f.field.alphaValue(), 0.0);

    ASSERT_TRUE(waitUntil([&] { return completed; }));
    EXPECT_DOUBLE_EQ(f.field.alphaValue(), 0.0);
}

TEST(QtTextField, ANewAlphaAnimationReplacesTheRunningOneAndBothGroupsComplete) {
    Field f;
    int completions = 0;
    f.animator.runAnimationGroup(
        {5.0, TimingFunction::Linear}, [&] { f.field.setAnimatorAlphaValue(0.0); },
        [&] { ++completions; });
    f.animator.runAnimationGroup(
        {0.1, TimingFunction::EaseIn}, [&] { f.field.setAnimatorAlphaValue(1.0); },
        [&] { ++completions; });

    ASSERT_TRUE(waitUntil([&] { return completions == 2; }));
    EXPECT_DOUBLE_EQ(f.field.alphaValue(), 1.0);
}

TEST(QtAnimator, AGroupWithoutAnimationsCompletesAfterItsDuration) {
    QtAnimator animator;
    bool completed = false;
    animator.runAnimationGroup({0.05, TimingFunction::Linear}, nullptr, [&] { completed = true; });
    EXPECT_FALSE(completed);
    EXPECT_TRUE(waitUntil([&] { return completed; }));
}

} // namespace
} // namespace velquin
