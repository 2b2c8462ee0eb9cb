#include "FakeKeyboard.h"
#include "FocusHolder.h"
#include "QtWait.h"
#include "TestX11Desktop.h"
#include "backends/linux/qt/QtPanel.h"
#include "backends/linux/qt/QtWindowLayouts.h"
#include "backends/sim/SimLog.h"

#include <gtest/gtest.h>

namespace velquin {
namespace {

// Closes the panel when it stops being key, as the product does.
struct ClosingDelegate : PanelDelegate {
    void windowDidResignKey() override {
        ++resigns;
        panel->close();
    }
    void cancelOperation() override { panel->close(); }
    Panel* panel = nullptr;
    int resigns = 0;
};

// The typing panel on a desktop with a window manager, with another client's window in front.
struct TypingPanelOnX11 : testing::Test {
    FocusHolder front{TestX11Desktop::display().name()};
    SimLog log;
    PreferencesStore preferences{log, std::nullopt};
    QtWindowLayouts layouts{preferences, log};
    LoadedPanel loaded = layouts.loadPanel("SpotlightWindowController").value();
    QtPanel& panel = dynamic_cast<QtPanel&>(*loaded.panel);
    PanelTextField& input = *loaded.textFields.at("inputTextField");
    ClosingDelegate delegate;

    TypingPanelOnX11() {
        delegate.panel = &panel;
        panel.setDelegate(&delegate);
        panel.setFloatingPanel(true);
        panel.setCanBecomeKeyWindow(true);
    }
    ~TypingPanelOnX11() override { panel.setDelegate(nullptr); }

    void open() {
        input.selectText();
        panel.makeKeyAndOrderFront();
        ASSERT_TRUE(waitUntil([&] { return panel.isKeyWindow() && !front.hasFocus(); }))
            << "the panel did not take the keyboard";
    }
};

TEST_F(TypingPanelOnX11, TakesTheKeyboardWhileOpen) {
    open();
    ASSERT_TRUE(fakeKeys(TestX11Desktop::display().name(),
                         {{"h", true}, {"h", false}, {"i", true}, {"i", false}}));
    EXPECT_TRUE(waitUntil([&] { return input.stringValue() == u"hi"; }));
}

TEST_F(TypingPanelOnX11, GivesTheKeyboardBackByTheTimeItHasClosed) {
    for (const bool byEscape : {false, true}) {
        SCOPED_TRACE(byEscape ? "Escape" : "close");
        open();
        if (byEscape) {
            ASSERT_TRUE(
                fakeKeys(TestX11Desktop::display().name(), {{"Escape", true}, {"Escape", false}}));
            ASSERT_TRUE(waitUntil([&] { return !panel.isVisible(); }));
        } else {
            panel.close();
        }
        EXPECT_TRUE(front.hasFocus());
        // The window manager does not take it away again afterwards.
        waitUntil([] { return false; }, 300);
        EXPECT_TRUE(front.hasFocus());
    }
}

} // namespace
} // namespace velquin
