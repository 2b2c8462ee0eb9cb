#include "backends/linux/system/FirstUseHttpSession.h"

#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace velquin {
namespace {

// Completes every task at once with its own URL as the body.
class EchoSession final : public HttpSession {
public:
    std::shared_ptr<HttpTask> startTask(HttpRequest request, HttpCompletion completion) override {
        completion({request.url, 200, {}});
        return nullptr;
    }
};

TEST(FirstUseHttpSessionTest, TheSessionIsMadeOnceByTheFirstTaskWhicheverThreadStartsIt) {
    std::atomic<int> made = 0;
    FirstUseHttpSession session([&made] {
        ++made;
        return std::make_unique<EchoSession>();
    });
    EXPECT_EQ(made, 0);

    std::mutex mutex;
    std::vector<std::string> bodies;
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&, i] {
            HttpRequest request;
            request.url = "https://example.test/" + std::to_string(i);
            session.startTask(std::move(request), [&](HttpResult result) {
                std::lock_guard lock(mutex);
                bodies.push_back(result.body.value_or(""));
            });
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(made, 1);
    ASSERT_EQ(bodies.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_NE(
            std::find(bodies.begin(), bodies.end(), "https://example.test/" + std::to_string(i)),
            bodies.end());
    }
}

} // namespace
} // namespace velquin
