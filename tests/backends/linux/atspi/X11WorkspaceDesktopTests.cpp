#include "EventPump.h"
#include "FakeWindowManager.h"
#include "TestDesktop.h"
#include "backends/linux/atspi/X11Workspace.h"

#include <QTimer>
#include <gtest/gtest.h>

namespace velquin {
namespace {

TEST(X11WorkspaceTest, ListsTheWindowManagersClientsOncePerProcess) {
    TestDisplay display;
    X11Workspace workspace(display.name());
    EXPECT_TRUE(workspace.runningApplications().empty());
    EXPECT_FALSE(workspace.frontmostApplication());

    FakeWindowManager manager(display);
    manager.addClient(101, "Mousepad");
    const auto other = manager.addClient(202, "Other");
    manager.addClient(101, "Mousepad");
    manager.activate(other);

    const auto applications = workspace.runningApplications();
    ASSERT_EQ(applications.size(), 2u);
    EXPECT_EQ(applications[0].pid, 101);
    EXPECT_EQ(applications[0].bundleIdentifier, "Mousepad");
    EXPECT_FALSE(applications[0].isActive);
    EXPECT_EQ(applications[1].pid, 202);
    EXPECT_TRUE(applications[1].isActive);
    const auto front = workspace.frontmostApplication();
    ASSERT_TRUE(front);
    EXPECT_EQ(front->pid, 202);
    EXPECT_EQ(front->bundleIdentifier, "Other");
}

// Long enough never to run out on a loaded machine when the focus does come.
constexpr double patience = 20;

TEST(X11WorkspaceTest, WaitsForTheInputFocusWhenNoWindowManagerRuns) {
    ensureQtApplication();
    TestDisplay display;
    X11Workspace workspace(display.name());
    FakeWindowManager windows(display);
    const auto editor = windows.addClient(101, "Editor");
    const auto other = windows.addClient(202, "Other");

    windows.focus(other);
    EXPECT_TRUE(workspace.waitUntilApplicationHasKeyboardFocus(202, 0));
    EXPECT_FALSE(workspace.waitUntilApplicationHasKeyboardFocus(101, 0.2));
    // Some applications are never named active without a window manager; the input focus is
    // what counts then.
    windows.activate(other);
    QTimer::singleShot(50, [&] { windows.focus(editor); });
    EXPECT_TRUE(workspace.waitUntilApplicationHasKeyboardFocus(101, patience));
    EXPECT_FALSE(workspace.waitUntilApplicationHasKeyboardFocus(303, 0.1));
}

TEST(X11WorkspaceTest, UnderAWindowManagerWaitsForItsActiveWindowToo) {
    ensureQtApplication();
    TestDisplay display;
    X11Workspace workspace(display.name());
    FakeWindowManager manager(display);
    manager.announceItself();
    const auto editor = manager.addClient(101, "Editor");
    const auto panel = manager.addClient(202, "Panel");

    // The panel closed and gave the input focus back; the window manager still names it.
    manager.activate(panel);
    manager.focus(editor);
    EXPECT_FALSE(workspace.waitUntilApplicationHasKeyboardFocus(101, 0.2));
    QTimer::singleShot(50, [&] { manager.activate(editor); });
    EXPECT_TRUE(workspace.waitUntilApplicationHasKeyboardFocus(101, patience));

    // Named active, but the input focus is elsewhere.
    manager.focus(panel);
    EXPECT_FALSE(workspace.waitUntilApplicationHasKeyboardFocus(101, 0.2));
}

} // namespace
} // namespace velquin
