#pragma once

#include "backends/sim/SimExchanges.h"
#include "platform/ports/HttpSession.h"

namespace velquin {

// Records every request and leaves it running until the test answers it. Cancelling a running
// task completes it at once, with no body, on the cancelling thread.
class SimHttpSession final : public HttpSession {
public:
    std::shared_ptr<HttpTask> startTask(HttpRequest request, HttpCompletion completion) override;

    std::size_t requestCount() const { return exchanges_.count(); }
    HttpRequest request(std::size_t index) const { return exchanges_.request(index); }
    bool isRunning(std::size_t index) const { return exchanges_.isRunning(index); }
    bool wasCancelled(std::size_t index) const { return exchanges_.wasCancelled(index); }
    // Completes a running request with `result`; a finished one is left alone.
    void respond(std::size_t index, HttpResult result) {
        exchanges_.finish(index, std::move(result), false);
    }
    void respondWithBody(std::size_t index, std::string body) {
        respond(index, HttpResult{std::move(body), 200, {}});
    }

private:
    SimExchanges<HttpRequest, HttpResult> exchanges_;
};

} // namespace velquin
