#include "FocusHolder.h"
#include "QtWait.h"
#include "TestX11Desktop.h"
#include "backends/linux/qt/QtAnimator.h"
#include "backends/linux/qt/QtInterfaceResources.h"
#include "backends/linux/qt/QtPopovers.h"
#include "backends/linux/qt/QtWindows.h"
#include "backends/linux/qt/ScreenCoordinates.h"
#include "gesture/SeedWindowTranslationPopover.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <gtest/gtest.h>

namespace velquin {
namespace {

// The product's translation popover on the real windows of the desktop, with another client's
// window in front.
struct TranslationPopoverOnX11 : testing::Test {
    FocusHolder front{TestX11Desktop::display().name()};
    QtAnimator animator;
    QtInterfaceResources resources{animator};
    QtWindows windows;
    QtPopovers popovers;
    SeedWindowTranslationPopover translation{{windows, popovers, animator}};

    TranslationPopoverOnX11() {
        translation.popOverViewController = std::make_unique<PopOverViewController>(resources);
        translation.popOverViewController->loadView();
    }

    QtPopover& popover() { return dynamic_cast<QtPopover&>(*translation.popover); }
    QtWindow& seedWindow() { return dynamic_cast<QtWindow&>(*translation.popoverSeedWindow); }
    // Where the X server shows the popover: Qt may learn it only later from the window manager.
    QRect popoverFrame() {
        const auto frame = front.frameOf(popover().frame().winId());
        return QRect(frame.x, frame.y, frame.width, frame.height);
    }
    bool popoverShows() {
        return translation.popover && front.isViewable(popover().frame().winId());
    }
    // Shows the popover at a pointer position given in Qt's coordinates.
    void showAt(QPoint pointer, const std::u16string& text = u"Hello") {
        translation.displayPopOverWithText(text, seamPoint(pointer, mainScreenGeometry()));
        ASSERT_TRUE(waitUntil([&] { return popoverShows(); })) << "the popover did not show";
    }
    // Lets the window manager act on what was mapped, then reads the focus.
    bool frontKeepsFocus() {
        waitUntil([] { return false; }, 300);
        return front.hasFocus();
    }
};

TEST_F(TranslationPopoverOnX11, HangsBelowThePointerWithTheTextWithoutTakingTheFocus) {
    const QPoint pointer(300, 300);
    showAt(pointer);

    const QRect frame = popoverFrame();
    // The arrow points at the middle of the positioning rectangle's bottom edge, 50 points
    // right of the pointer, at its height (the row just below the pointer's pixel).
    EXPECT_EQ(popover().arrowTip().x(), pointer.x() + 50);
    EXPECT_NEAR(popover().arrowTip().y(), pointer.y(), 1);
    EXPECT_EQ(frame.top(), popover().arrowTip().y());
    EXPECT_NEAR(frame.center().x(), pointer.x() + 50, 1);

    const auto* label = popover().frame().findChild<QLabel*>("textField");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Hello");
    EXPECT_FALSE(seedWindow().widget().isVisible()) << "the invisible seed window is not mapped";
    EXPECT_TRUE(frontKeepsFocus());
}

TEST_F(TranslationPopoverOnX11, OpensAboveWhereThereIsNoRoomBelow) {
    const QRect screen = mainScreenGeometry();
    const QPoint pointer(400, screen.bottom() - 5);
    showAt(pointer);
    EXPECT_EQ(popoverFrame().bottom() + 1, popover().arrowTip().y());
    EXPECT_LT(popover().arrowTip().y(), pointer.y());
    EXPECT_TRUE(screen.contains(popoverFrame()));
}

TEST_F(TranslationPopoverOnX11, ALongTextLiesWithinTheScreenAndWhatIsCutIsSaid) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QString paragraph;
    while (paragraph.size() < 1500) {
        paragraph += QStringLiteral("The sentence under the pointer, and more of it. ");
    }
    const auto rows = [](int count) {
        QString text;
        for (int row = 1; row <= count; ++row) {
            text += QStringLiteral("row %1\n").arg(row);
        }
        return text;
    };
    // Too tall for the room above and below it, and not for the screen.
    const QPoint besideTheMiddle(400, screen.center().y() + 50);
    const struct {
        const char* name;
        QPoint pointer;
        QString text;
        bool cut;
    } cases[] = {
        {"1500 characters: whole", besideTheMiddle, paragraph, false},
        {"28 short lines: whole", besideTheMiddle, rows(28), false},
        {"a terminal's screen near the bottom: cut", {400, screen.bottom() - 40}, rows(120), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        showAt(c.pointer, c.text.toStdU16String());
        EXPECT_TRUE(waitUntil([&] { return screen.contains(popoverFrame()); }))
            << "the popover lies partly off the screen";
        EXPECT_FALSE(popoverFrame().contains(c.pointer)) << "the popover covers the pointer";
        const auto* label = popover().frame().findChild<QLabel*>("textField");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text().endsWith(QChar(0x2026)), c.cut);
        EXPECT_TRUE(c.text.startsWith(c.cut ? label->text().chopped(1) : label->text()));
        translation.hidePopOver();
    }
}

TEST_F(TranslationPopoverOnX11, HidePopOverHidesItAndASecondShowingWorksAgain) {
    showAt({300, 300});
    translation.hidePopOver();
    EXPECT_EQ(translation.popover, nullptr);

    showAt({500, 200}, u"Bonjour");
    const auto* label = popover().frame().findChild<QLabel*>("textField");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Bonjour");
    // Held here too: hiding lets the product drop it.
    const auto second = std::dynamic_pointer_cast<QtPopover>(translation.popover);
    translation.hidePopOver();
    EXPECT_TRUE(waitUntil([&] { return !front.isViewable(second->frame().winId()); }));
}

TEST_F(TranslationPopoverOnX11, AClickOutsideClosesItAndAClickInsideDoesNot) {
    showAt({300, 300});
    const QRect frame = popoverFrame();

    front.clickAt(frame.center().x(), frame.center().y());
    EXPECT_TRUE(frontKeepsFocus()) << "clicking the popover gives it no focus";
    EXPECT_TRUE(popover().isShown());

    front.clickAt(700, 600);
    EXPECT_TRUE(waitUntil([&] { return !popover().isShown(); }));
    EXPECT_NE(translation.popover, nullptr) << "closed by the platform, still held";
}

} // namespace
} // namespace velquin
