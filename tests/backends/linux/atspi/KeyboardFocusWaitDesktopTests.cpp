#include "EventPump.h"
#include "FakeWindowManager.h"
#include "TestDesktop.h"
#include "backends/linux/qt/KeyboardFocusWait.h"

#include <gtest/gtest.h>

namespace velquin {
namespace {

// A native client of a Wayland compositor shows no window on XWayland, whose window manager (the
// compositor) lists only X clients: X cannot tell where that client's focus is, so nothing is
// waited for, while a listed client still waits for the focus.
TEST(KeyboardFocusWaitTest, AProcessWithNoListedWindowIsNotWaitedFor) {
    ensureQtApplication();
    TestDisplay display;
    FakeWindowManager manager(display);
    manager.announceItself();
    const auto editor = manager.addClient(101, "Editor");
    manager.addClient(202, "Panel");
    manager.activate(editor);
    manager.focus(editor);

    EXPECT_TRUE(waitForKeyboardFocus(display.name(), 303, 0.2));
    EXPECT_FALSE(waitForKeyboardFocus(display.name(), 202, 0.2));
    EXPECT_TRUE(waitForKeyboardFocus(display.name(), 101, 0.2));
}

} // namespace
} // namespace velquin
