#include "QtWait.h"
#include "backends/linux/qt/PanelTextEdit.h"
#include "backends/linux/qt/QtPanel.h"
#include "backends/linux/qt/QtWindowLayouts.h"
#include "backends/sim/SimLog.h"

#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace velquin {
namespace {

// Answers layout as the product's growing field does: the field editor's height while there is
// one, asked again after each change.
struct FieldClient : PanelTextFieldClient {
    explicit FieldClient(PanelTextField& watched)
        : field(watched) {
        field.setClient(this);
    }
    ~FieldClient() override { field.setClient(nullptr); }
    void textDidBeginEditing() override { ++begins; }
    void textDidEndEditing() override {}
    void textDidChange() override {
        values.push_back(field.stringValue());
        field.invalidateIntrinsicContentSize();
    }
    void sendAction() override { ++actions; }
    Size intrinsicContentSize() override {
        auto size = field.baseIntrinsicContentSize();
        if (const auto* editor = field.fieldEditor()) {
            size.height = editor->usedRectHeight();
        }
        return size;
    }

    PanelTextField& field;
    int begins = 0;
    int actions = 0;
    std::vector<std::u16string> values;
};

struct PanelDelegateRecord : PanelDelegate {
    void windowDidResignKey() override { ++resigns; }
    void cancelOperation() override { ++cancels; }
    int resigns = 0;
    int cancels = 0;
};

void press(QWidget& widget, Qt::Key key, const QString& text = {}) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&widget, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(&widget, &up);
}

void type(QWidget& widget, const QString& text) {
    for (const QChar character : text) {
        press(widget, character == ' ' ? Qt::Key_Space : Qt::Key_A, QString(character));
    }
}

struct TypingPanel : testing::Test {
    SimLog log;
    PreferencesStore preferences{log, std::nullopt};
    QtWindowLayouts layouts{preferences, log};
    LoadedPanel loaded = layouts.loadPanel("SpotlightWindowController").value();
    QtPanel& panel = dynamic_cast<QtPanel&>(*loaded.panel);
    PanelTextField& input = *loaded.textFields.at("inputTextField");
    PanelTextField& details = *loaded.textFields.at("detailsTextField");
    PanelTextEdit& inputEdit =
        *panel.widget().findChild<PanelTextEdit*>(QStringLiteral("inputTextField"));
    FieldClient client{input};
    PanelDelegateRecord delegate;

    TypingPanel() {
        panel.setDelegate(&delegate);
        panel.setCanBecomeKeyWindow(true);
    }
    ~TypingPanel() override { panel.setDelegate(nullptr); }

    void openAsKey() {
        input.selectText();
        panel.makeKeyAndOrderFront();
        ASSERT_TRUE(waitUntil([&] { return panel.isKeyWindow(); }));
    }
};

TEST_F(TypingPanel, LoadsHiddenWithItsTwoFieldsAndNothingForOtherNames) {
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(loaded.textFields.size(), 2U);
    EXPECT_FALSE(layouts.loadPanel("PopOverViewController").has_value());
    EXPECT_FALSE(layouts.loadWindow("SpotlightWindowController").has_value());
}

TEST_F(TypingPanel, TypingChangesTheValueAndTellsTheClientEachChange) {
    input.setStringValue(u"earlier");
    EXPECT_TRUE(client.values.empty());
    input.selectText();

    type(inputEdit, QStringLiteral("hi"));

    EXPECT_EQ(input.stringValue(), u"hi");
    EXPECT_EQ(client.begins, 1);
    EXPECT_EQ(client.values, (std::vector<std::u16string>{u"h", u"hi"}));
}

TEST_F(TypingPanel, EnterIsTheActionAndAddsNoLine) {
    input.setStringValue(u"hello");
    for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
        press(inputEdit, enter, QStringLiteral("\r"));
    }
    EXPECT_EQ(client.actions, 2);
    EXPECT_EQ(input.stringValue(), u"hello");
}

TEST_F(TypingPanel, EscapeInTheInputCancels) {
    press(inputEdit, Qt::Key_Escape);
    EXPECT_EQ(delegate.cancels, 1);
}

TEST_F(TypingPanel, TheMeasuredHeightGrowsWithASecondLine) {
    EXPECT_EQ(input.fieldEditor(), nullptr);
    input.selectText();
    type(inputEdit, QStringLiteral("word"));
    const FieldEditor* editor = input.fieldEditor();
    ASSERT_NE(editor, nullptr);
    const double oneLine = editor->usedRectHeight();
    EXPECT_GT(oneLine, 0);
    EXPECT_EQ(input.frame().size.height, std::ceil(oneLine));

    while (editor->usedRectHeight() == oneLine) {
        type(inputEdit, QStringLiteral(" word"));
    }

    EXPECT_NEAR(editor->usedRectHeight(), 2 * oneLine, 1.0);
    EXPECT_EQ(input.frame().size.height, std::ceil(editor->usedRectHeight()));
}

TEST_F(TypingPanel, FramesAreInScreenPointsWithTheFieldsFromTheTop) {
    const Rect frame{{100, 200}, {480, 120}};
    panel.setFrame(frame, true, true);
    details.setStringValue(u"Bonjour");

    EXPECT_EQ(panel.frame(), frame);
    const Rect inputFrame = input.frame();
    const Rect detailsFrame = details.frame();
    EXPECT_EQ(inputFrame.origin.x, 10);
    EXPECT_EQ(inputFrame.size.width, 460);
    EXPECT_EQ(inputFrame.origin.y + inputFrame.size.height, 120 - 10);
    EXPECT_EQ(detailsFrame.origin.y + detailsFrame.size.height, inputFrame.origin.y - 10);
    EXPECT_GT(detailsFrame.size.height, 0);
}

TEST_F(TypingPanel, OpeningTakesTheKeyboardAndClosingReportsTheLossOnce) {
    openAsKey();
    EXPECT_TRUE(inputEdit.hasFocus());

    panel.close();
    EXPECT_FALSE(panel.isVisible());
    EXPECT_EQ(delegate.resigns, 1);
    QApplication::processEvents();
    EXPECT_EQ(delegate.resigns, 1);
}

TEST_F(TypingPanel, AnotherWindowTakingTheKeyboardIsReported) {
    openAsKey();
    QWidget other;
    other.show();
    other.activateWindow();

    ASSERT_TRUE(waitUntil([&] { return delegate.resigns > 0; }));
    EXPECT_EQ(delegate.resigns, 1);
    EXPECT_FALSE(panel.isKeyWindow());
}

} // namespace
} // namespace velquin
