#include "QtWait.h"
#include "RecordingDelegate.h"
#include "backends/linux/qt/QtApplication.h"

#include <QThread>
#include <QTimer>
#include <QWidget>
#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velquin {
namespace {

TEST(QtApplication, LaunchesInsideTheLoopAndTerminatesThroughTheDelegate) {
    QtApplication application(*qApp);
    RecordingDelegate delegate;
    bool loopRan = false;
    delegate.onLaunch = [&] {
        loopRan = QThread::currentThread()->loopLevel() > 0;
        application.terminate();
    };
    application.run(delegate);
    EXPECT_TRUE(loopRan) << "launching finishes once the event loop runs";
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"launched", "terminating"}));
    EXPECT_FALSE(QApplication::quitOnLastWindowClosed());
}

TEST(QtApplication, TerminatingEndsANestedLoopToo) {
    QtApplication application(*qApp);
    RecordingDelegate delegate;
    delegate.onLaunch = [&] {
        // As a modal dialog would: the nested loop must return for the program to end.
        QEventLoop nested;
        QTimer::singleShot(0, [&] { application.terminate(); });
        nested.exec();
        delegate.calls.push_back("nested loop ended");
    };
    application.run(delegate);
    EXPECT_EQ(delegate.calls,
              (std::vector<std::string>{"launched", "nested loop ended", "terminating"}));
}

// The status menu's window (here five like it) stays behind when a choice from it brings the
// program's own window forward.
TEST(QtApplication, ActivatingLeavesWindowsMarkedSoBehind) {
    QtApplication application(*qApp);
    std::array<QWidget, 5> leftBehind;
    QWidget brought;
    brought.show();
    for (QWidget& window : leftBehind) {
        window.setProperty(leftBehindOnActivationProperty, true);
        window.show();
    }
    leftBehind[0].activateWindow();
    ASSERT_TRUE(waitUntil([&] { return QApplication::activeWindow() == &leftBehind[0]; }));

    application.activateIgnoringOtherApps(true);
    EXPECT_TRUE(waitUntil([&] { return QApplication::activeWindow() == &brought; }));
}

} // namespace
} // namespace velquin
