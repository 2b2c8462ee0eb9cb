#include "backends/linux/atspi/SilentApplications.h"

#include <gtest/gtest.h>

namespace velquin {
namespace {

using namespace std::chrono_literals;
using Clock = SilentApplications::Clock;

const Clock::time_point start{};

TEST(SilentApplicationsTest, OnlyARequestThatRanIntoTheTimeOutSilencesItsApplication) {
    struct Case {
        const char* name;
        Clock::duration took;
        bool silent;
    };
    const Case cases[] = {
        {"a quick failure is an answer", 3ms, false},
        {"slow, yet under the time-out", 200ms, false},
        {"the whole time-out", 250ms, true},
        {"twice the time-out, as the bus library may wait", 500ms, true},
    };
    for (const auto& testCase : cases) {
        SilentApplications applications(250ms, 2s);
        applications.noteFailedRequest(":1.20", testCase.took, start);
        EXPECT_EQ(applications.isSilent(":1.20", start + 10ms), testCase.silent) << testCase.name;
        EXPECT_FALSE(applications.isSilent(":1.21", start + 10ms)) << testCase.name;
    }
}

TEST(SilentApplicationsTest, ASilentApplicationIsAskedAgainAfterTheQuietPeriod) {
    SilentApplications applications(250ms, 2s);
    applications.noteFailedRequest(":1.20", 250ms, start);
    EXPECT_TRUE(applications.isSilent(":1.20", start + 1999ms));
    EXPECT_FALSE(applications.isSilent(":1.20", start + 2s));
    // Asked again and silent again: the period starts anew from the latest time-out.
    applications.noteFailedRequest(":1.20", 250ms, start + 3s);
    EXPECT_TRUE(applications.isSilent(":1.20", start + 4s));
    EXPECT_FALSE(applications.isSilent(":1.20", start + 5s));
}

} // namespace
} // namespace velquin
