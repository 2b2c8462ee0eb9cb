#include "RecordingDelegate.h"
#include "backends/linux/qt/QtApplication.h"
#include "backends/linux/qt/TerminationSignals.h"

#include <QCoreApplication>
#include <csignal>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velquin {
namespace {

TEST(TerminationSignals, EachEndsTheApplicationTheOrdinaryWayFromTheLoop) {
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signalNumber);
        QtApplication application(*qApp);
        RecordingDelegate delegate;
        std::vector<int> received;
        const TerminationSignals watch([&](int number) {
            received.push_back(number);
            delegate.calls.push_back("signal");
            application.terminate();
        });
        delegate.onLaunch = [&] {
            std::raise(signalNumber);
            // The handler only notes the signal; the work waits for the loop.
            EXPECT_TRUE(received.empty());
        };
        application.run(delegate);
        EXPECT_EQ(received, std::vector<int>{signalNumber});
        EXPECT_EQ(delegate.calls, (std::vector<std::string>{"launched", "signal", "terminating"}));
    }
}

TEST(TerminationSignalsDeathTest, ASecondSignalOrOneAfterTheWatchHasGoneEndsTheProcess) {
    EXPECT_EXIT(
        {
            const TerminationSignals watch([](int) {});
            std::raise(SIGTERM);
            std::raise(SIGTERM);
        },
        testing::KilledBySignal(SIGTERM), "");
    EXPECT_EXIT(
        {
            {
                const TerminationSignals watch([](int) {});
            }
            std::raise(SIGHUP);
        },
        testing::KilledBySignal(SIGHUP), "");
}

} // namespace
} // namespace velquin
