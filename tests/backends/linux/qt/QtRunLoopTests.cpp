#include "QtWait.h"
#include "backends/linux/qt/QtRunLoop.h"

#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace velquin {
namespace {

TEST(QtRunLoop, TimersFireOnceInTheOrderOfTheirDelays) {
    QtRunLoop runLoop;
    std::vector<std::string> fired;
    runLoop.scheduleTimer(0.06, [&] { fired.push_back("late"); });
    runLoop.scheduleTimer(0.01, [&] { fired.push_back("early"); });
    runLoop.runFor(0.2);
    EXPECT_EQ(fired, (std::vector<std::string>{"early", "late"}));
}

TEST(QtRunLoop, CancelledTimersNeverFireAndCancellingTwiceDoesNothing) {
    QtRunLoop runLoop;
    bool fired = false;
    bool cancelledItself = false;
    const auto timer = runLoop.scheduleTimer(0.01, [&] { fired = true; });
    runLoop.cancelTimer(timer);
    runLoop.cancelTimer(timer);
    RunLoop::TimerId self = 0;
    self = runLoop.scheduleTimer(0.01, [&] {
        runLoop.cancelTimer(self);
        cancelledItself = true;
    });
    runLoop.runFor(0.1);
    EXPECT_FALSE(fired);
    EXPECT_TRUE(cancelledItself);
}

// Qt gives the number of an ended timer to the next one.
TEST(QtRunLoop, CancellingAFiredTimerLeavesALaterOneAlone) {
    QtRunLoop runLoop;
    const auto first = runLoop.scheduleTimer(0, [] {});
    runLoop.runFor(0.02);
    bool laterFired = false;
    runLoop.scheduleTimer(0.01, [&] { laterFired = true; });
    runLoop.cancelTimer(first);
    runLoop.runFor(0.1);
    EXPECT_TRUE(laterFired);
}

TEST(QtRunLoop, WorkPostedFromAnotherThreadRunsOnTheMainThread) {
    QtRunLoop runLoop;
    const auto mainThread = std::this_thread::get_id();
    std::thread::id ranOn;
    std::thread poster([&] { runLoop.post([&] { ranOn = std::this_thread::get_id(); }); });
    poster.join();
    EXPECT_TRUE(waitUntil([&] { return ranOn != std::thread::id(); }));
    EXPECT_EQ(ranOn, mainThread);
}

TEST(QtRunLoop, PostedWorkRunsAfterTheCurrentWork) {
    QtRunLoop runLoop;
    std::vector<std::string> order;
    runLoop.post([&] {
        runLoop.post([&] { order.push_back("second"); });
        order.push_back("first");
    });
    runLoop.runFor(0.05);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
}

TEST(QtRunLoop, RunForNestsInsideWorkOfTheLoop) {
    QtRunLoop runLoop;
    std::vector<std::string> order;
    runLoop.scheduleTimer(0.01, [&] {
        order.push_back("outer starts");
        runLoop.scheduleTimer(0.01, [&] { order.push_back("inner timer"); });
        runLoop.runFor(0.1);
        order.push_back("outer ends");
    });
    runLoop.runFor(0.3);
    EXPECT_EQ(order, (std::vector<std::string>{"outer starts", "inner timer", "outer ends"}));
}

} // namespace
} // namespace velquin
