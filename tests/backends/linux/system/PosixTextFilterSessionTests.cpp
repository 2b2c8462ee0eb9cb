#include "backends/linux/system/PosixTextFilterSession.h"
#include "support/Recorder.h"

#include <csignal>
#include <gtest/gtest.h>
#include <thread>

namespace velquin {
namespace {

// Answers each U+0000-ended text with the text and a "!", after `delay` seconds.
std::vector<std::string> exclaimingFilter(const std::string& delay = "0") {
    return {"bash", "-c",
            "while IFS= read -r -d '' text; do sleep " + delay +
                "; printf '%s!\\0' \"$text\"; done"};
}

struct Outcome {
    std::optional<std::string> output;
    std::string error;
    std::thread::id thread;
};

class PosixTextFilterSessionTest : public ::testing::Test {
protected:
    std::shared_ptr<TextFilterTask> start(std::vector<std::string> command, std::string input,
                                          double timeout = 10) {
        return session.startTask(
            {std::move(command), std::move(input), timeout}, [this](TextFilterResult result) {
                outcomes.add({std::move(result.output), std::move(result.error),
                              std::this_thread::get_id()});
            });
    }
    Outcome outcome(std::size_t index) {
        EXPECT_TRUE(outcomes.waitFor(index + 1));
        const auto all = outcomes.values();
        return index < all.size() ? all[index] : Outcome{};
    }

    Recorder<Outcome> outcomes;
    PosixTextFilterSession session;
};

TEST_F(PosixTextFilterSessionTest, OneRunningProcessAnswersEveryText) {
    for (int i = 0; i < 20; ++i) {
        start(exclaimingFilter(), "text " + std::to_string(i));
    }
    for (std::size_t i = 0; i < 20; ++i) {
        EXPECT_EQ(outcome(i).output, "text " + std::to_string(i) + "!");
    }
    EXPECT_NE(outcome(0).thread, std::this_thread::get_id());
    EXPECT_EQ(session.processesStarted(), 1u);
}

TEST_F(PosixTextFilterSessionTest, ACancelledTextsLateAnswerIsNotTakenForTheNextOne) {
    auto slow = start(exclaimingFilter("0.3"), "first");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    slow->cancel();
    EXPECT_EQ(outcome(0).output, std::nullopt);
    EXPECT_EQ(outcome(0).error, "cancelled");

    start(exclaimingFilter("0.3"), "second");
    EXPECT_EQ(outcome(1).output, "second!");
    EXPECT_EQ(session.processesStarted(), 1u);
}

TEST_F(PosixTextFilterSessionTest, AFilterThatDiesIsStartedAgainForTheNextText) {
    start(exclaimingFilter(), "before");
    EXPECT_EQ(outcome(0).output, "before!");
    const auto group = session.processGroupOf(exclaimingFilter());
    ASSERT_TRUE(group);
    ASSERT_EQ(::kill(-*group, SIGKILL), 0);

    start(exclaimingFilter(), "after");
    EXPECT_EQ(outcome(1).output, "after!");
    EXPECT_EQ(session.processesStarted(), 2u);
}

TEST_F(PosixTextFilterSessionTest, FailuresEndWithNoOutput) {
    const struct {
        const char* name;
        std::vector<std::string> command;
        double timeout;
        std::string error;
    } cases[] = {
        {"missing program",
         {"velquin-no-such-filter"},
         5,
         "cannot start velquin-no-such-filter: No such file or directory"},
        {"exits without answering", {"true"}, 5, "the filter ended"},
        {"answers too late", exclaimingFilter("5"), 0.2, "timed out"},
        {"no command", {}, 5, "no command"},
    };
    std::size_t index = 0;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        start(each.command, "text", each.timeout);
        const auto result = outcome(index++);
        EXPECT_EQ(result.output, std::nullopt);
        EXPECT_EQ(result.error, each.error);
    }
    // The timed-out filter was stopped: the next text starts it again.
    start(exclaimingFilter(), "again");
    EXPECT_EQ(outcome(index).output, "again!");
}

TEST(PosixTextFilterSessionClosingTest, ClosingTheSessionEndsTheTextsItHasNotAnswered) {
    Recorder<TextFilterResult> results;
    {
        PosixTextFilterSession session;
        for (const char* text : {"answering", "queued"}) {
            session.startTask({exclaimingFilter("30"), text, 60},
                              [&results](TextFilterResult result) { results.add(result); });
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    const auto all = results.values();
    ASSERT_EQ(all.size(), 2u);
    for (const auto& result : all) {
        EXPECT_EQ(result.output, std::nullopt);
        EXPECT_EQ(result.error, "cancelled");
    }
}

} // namespace
} // namespace velquin
