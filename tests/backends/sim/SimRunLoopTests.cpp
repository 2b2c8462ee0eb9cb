#include "backends/sim/SimRunLoop.h"

#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace velquin {
namespace {

TEST(SimRunLoopTest, TimersFireInDateOrderAfterQueuedWork) {
    SimRunLoop loop;
    std::string order;
    loop.scheduleTimer(0.5, [&] { order += "b"; });
    loop.scheduleTimer(0.2, [&] { order += "a"; });
    const auto cancelled = loop.scheduleTimer(0.3, [&] { order += "x"; });
    loop.scheduleTimer(0.5, [&] { order += "c"; });
    loop.post([&] { order += "q"; });
    loop.cancelTimer(cancelled);
    loop.runFor(0.4);
    EXPECT_EQ(order, "qa");
    EXPECT_DOUBLE_EQ(loop.uptime(), 0.4);
    loop.runFor(0.1);
    EXPECT_EQ(order, "qabc");
}

TEST(SimRunLoopTest, NestedRunsHandleWorkAndNeverMoveTimeBack) {
    SimRunLoop loop;
    std::string order;
    loop.scheduleTimer(0.1, [&] {
        order += "outer(";
        loop.runFor(0.15);
        order += ")";
    });
    loop.scheduleTimer(0.2, [&] { order += "inner"; });
    loop.scheduleTimer(0.3, [&] { order += "later"; });
    loop.runFor(0.12);
    EXPECT_EQ(order, "outer(inner)");
    EXPECT_DOUBLE_EQ(loop.uptime(), 0.25);
    loop.runFor(0.1);
    EXPECT_EQ(order, "outer(inner)later");
}

TEST(SimRunLoopTest, WorkPostedFromAnotherThreadRunsOnTheLoop) {
    SimRunLoop loop;
    bool ran = false;
    const auto loopThread = std::this_thread::get_id();
    std::thread poster([&] { loop.post([&] { ran = std::this_thread::get_id() == loopThread; }); });
    EXPECT_TRUE(loop.runUntil([&] { return ran; }, 10.0));
    poster.join();
}

} // namespace
} // namespace velquin
