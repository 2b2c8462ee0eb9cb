#include "backends/linux/system/FeedUpdater.h"
#include "backends/linux/system/UpdateFeed.h"
#include "backends/sim/SimLog.h"
#include "platform/services/CurlHttpSession.h"
#include "support/TestHttpsServer.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace velquin {
namespace {

using namespace std::chrono_literals;
using Outcome = UpdateCheckResult::Outcome;

// A main queue that the test thread drains; only `post` is used by the updater.
class QueueRunLoop final : public RunLoop {
public:
    TimerId scheduleTimer(double, Task) override { return 0; }
    void cancelTimer(TimerId) override {}
    void runFor(double) override {}
    void post(Task task) override {
        const std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
        posted_.notify_all();
    }

    // Runs queued work on this thread until `done` holds; false when `wait` passes first.
    bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds wait) {
        const auto deadline = std::chrono::steady_clock::now() + wait;
        while (!done()) {
            std::unique_lock lock(mutex_);
            if (!posted_.wait_until(lock, deadline, [&] { return !tasks_.empty(); })) {
                return false;
            }
            auto task = std::move(tasks_.front());
            tasks_.pop_front();
            lock.unlock();
            task();
            ++ran_;
        }
        return true;
    }
    int ran() const { return ran_; }

private:
    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<Task> tasks_;
    int ran_ = 0;
};

class FeedUpdaterTest : public ::testing::Test {
protected:
    std::unique_ptr<FeedUpdater> updater(const std::string& feedUrl) {
        return std::make_unique<FeedUpdater>(session_, runLoop_, log_, feedUrl, "1.2.0",
                                             [this](const UpdateCheckResult& result) {
                                                 EXPECT_EQ(std::this_thread::get_id(), mainThread_);
                                                 results_.push_back(result);
                                             });
    }
    std::string feedUrl() const { return "https://" + server_.host() + "/feed.json"; }
    void serve(int status, const std::string& body) {
        TestHttpsServer::Reply reply;
        reply.status = status;
        reply.body = body;
        server_.replyWith(reply);
    }
    bool waitForResults(std::size_t count) {
        return runLoop_.runUntil([&] { return results_.size() >= count; }, 10s);
    }

    TestHttpsServer server_;
    CurlHttpSession session_{CurlHttpSession::Options{server_.caBundlePath()}};
    QueueRunLoop runLoop_;
    SimLog log_;
    std::vector<UpdateCheckResult> results_;
    std::thread::id mainThread_ = std::this_thread::get_id();
};

TEST_F(FeedUpdaterTest, UserChecksTellUpToDateOrWhereTheNewerVersionIs) {
    const auto checker = updater(feedUrl());
    checker->setSendsSystemProfile(true);
    serve(200, R"({"version": "1.2", "url": "https://example.org/velquin"})");
    checker->checkForUpdates(nullptr);
    ASSERT_TRUE(waitForResults(1));
    serve(200, R"({"version": "1.10.0", "url": "https://example.org/velquin", "notes": [1]})");
    checker->checkForUpdates(nullptr);
    ASSERT_TRUE(waitForResults(2));

    EXPECT_EQ(results_[0].outcome, Outcome::UpToDate);
    EXPECT_EQ(results_[1].outcome, Outcome::UpdateAvailable);
    EXPECT_EQ(results_[1].version, "1.10.0");
    EXPECT_EQ(results_[1].url, "https://example.org/velquin");
    // The system profile setting adds nothing to what is sent.
    for (const auto& request : server_.requests()) {
        EXPECT_EQ(request.method, "GET");
        EXPECT_EQ(request.target, "/feed.json");
        EXPECT_TRUE(request.body.empty());
    }
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(FeedUpdaterTest, BackgroundChecksSpeakOnlyOfANewerVersion) {
    const auto checker = updater(feedUrl());
    serve(200, R"({"version": "1.2.0", "url": "https://example.org/velquin"})");
    checker->checkForUpdatesInBackground();
    // The completion's hop to the main queue, then nothing more.
    ASSERT_TRUE(runLoop_.runUntil([&] { return runLoop_.ran() >= 1; }, 10s));
    EXPECT_TRUE(results_.empty());
    serve(200, R"({"version": "2.0.0", "url": "https://example.org/velquin"})");
    checker->checkForUpdatesInBackground();
    ASSERT_TRUE(waitForResults(1));
    EXPECT_EQ(results_[0].outcome, Outcome::UpdateAvailable);
}

TEST_F(FeedUpdaterTest, ABadFeedIsCouldNotCheckWithALogLine) {
    const std::pair<int, const char*> cases[] = {
        {500, R"({"version": "9.0", "url": "https://example.org/velquin"})"},
        {200, "not json"},
        {200, R"({"version": 9, "url": "https://example.org/velquin"})"},
        {200, R"({"version": "9.0-beta", "url": "https://example.org/velquin"})"},
        {200, R"({"version": "9.0", "url": "http://example.org/velquin"})"},
        {200, R"({"version": "9.0", "url": "https://example.org/velquin", "x": [[[[[]]]]]})"},
    };
    const auto checker = updater(feedUrl());
    for (const auto& [status, body] : cases) {
        serve(status, body);
        checker->checkForUpdates(nullptr);
        ASSERT_TRUE(waitForResults(results_.size() + 1)) << body;
        EXPECT_EQ(results_.back().outcome, Outcome::CouldNotCheck) << body;
        EXPECT_FALSE(results_.back().problem.empty()) << body;
    }
    EXPECT_EQ(log_.lines().size(), std::size(cases));
}

TEST_F(FeedUpdaterTest, AFeedThatIsNotHttpsIsNeverFetched) {
    const auto checker = updater("http://" + server_.host() + "/feed.json");
    checker->checkForUpdatesInBackground();
    checker->checkForUpdates(nullptr);
    ASSERT_TRUE(waitForResults(1));
    EXPECT_EQ(results_[0].outcome, Outcome::CouldNotCheck);
    EXPECT_TRUE(server_.requests().empty());
    ASSERT_EQ(log_.lines().size(), 2u);
    EXPECT_NE(log_.lines()[0].find("not an HTTPS address"), std::string::npos);
}

TEST_F(FeedUpdaterTest, AnUpdaterDestroyedDuringACheckReportsNothing) {
    TestHttpsServer::Reply reply;
    reply.neverFinishes = true;
    server_.replyWith(reply);
    auto checker = updater(feedUrl());
    checker->checkForUpdates(nullptr);
    checker.reset();
    // Whatever the cancelled transfer posts runs now, and must find the updater gone.
    runLoop_.runUntil([&] { return runLoop_.ran() >= 1; }, 10s);
    EXPECT_TRUE(results_.empty());
}

TEST(CompareVersionsTest, OrdersDottedNumbersPartByPart) {
    struct Case {
        const char* a;
        const char* b;
        std::optional<int> order;
    };
    const Case cases[] = {
        {"1.2.0", "1.10.0", -1},  {"1.2", "1.2.0", 0},           {"2", "1.99.99", 1},
        {"1.2.0", "1.2.0.1", -1}, {"v1.2", "1.2", std::nullopt}, {"1..2", "1.2", std::nullopt},
        {"", "1", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(compareVersions(c.a, c.b), c.order) << c.a << " " << c.b;
    }
}

} // namespace
} // namespace velquin
