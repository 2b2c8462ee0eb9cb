#include "FakeWindowManager.h"
#include "TestDesktop.h"
#include "backends/linux/atspi/X11Workspace.h"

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

} // namespace
} // namespace velquin
