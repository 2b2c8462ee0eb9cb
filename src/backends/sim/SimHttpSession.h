#pragma once

#include "platform/HttpSession.h"

#include <mutex>
#include <vector>

namespace velquin {

// Records every request and leaves it running until the test answers it. Cancelling a running
// task completes it at once, with no body, on the cancelling thread.
class SimHttpSession final : public HttpSession {
public:
    std::shared_ptr<HttpTask> startTask(HttpRequest request, HttpCompletion completion) override;

    std::size_t requestCount() const;
    HttpRequest request(std::size_t index) const;
    bool isRunning(std::size_t index) const;
    bool wasCancelled(std::size_t index) const;
    // Completes a running request with `result`; a finished one is left alone.
    void respond(std::size_t index, HttpResult result);
    void respondWithBody(std::size_t index, std::string body) {
        respond(index, HttpResult{std::move(body), 200, {}});
    }

private:
    struct Exchange {
        HttpRequest request;
        HttpCompletion completion;
        bool running = true;
        bool cancelled = false;
    };
    class Task;

    void finish(std::size_t index, HttpResult result, bool cancelled);

    mutable std::mutex mutex_;
    std::vector<Exchange> exchanges_;
};

} // namespace velquin
