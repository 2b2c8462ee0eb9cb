#include "backends/sim/SimHttpSession.h"

namespace velquin {

class SimHttpSession::Task final : public HttpTask {
public:
    Task(SimHttpSession& session, std::size_t index)
        : session_(session)
        , index_(index) {}
    void cancel() override { session_.finish(index_, HttpResult{{}, 0, "cancelled"}, true); }

private:
    SimHttpSession& session_;
    std::size_t index_;
};

std::shared_ptr<HttpTask> SimHttpSession::startTask(HttpRequest request,
                                                    HttpCompletion completion) {
    std::lock_guard lock(mutex_);
    exchanges_.push_back(Exchange{std::move(request), std::move(completion)});
    return std::make_shared<Task>(*this, exchanges_.size() - 1);
}

std::size_t SimHttpSession::requestCount() const {
    std::lock_guard lock(mutex_);
    return exchanges_.size();
}

HttpRequest SimHttpSession::request(std::size_t index) const {
    std::lock_guard lock(mutex_);
    return exchanges_.at(index).request;
}

bool SimHttpSession::isRunning(std::size_t index) const {
    std::lock_guard lock(mutex_);
    return exchanges_.at(index).running;
}

bool SimHttpSession::wasCancelled(std::size_t index) const {
    std::lock_guard lock(mutex_);
    return exchanges_.at(index).cancelled;
}

void SimHttpSession::respond(std::size_t index, HttpResult result) {
    finish(index, std::move(result), false);
}

void SimHttpSession::finish(std::size_t index, HttpResult result, bool cancelled) {
    HttpCompletion completion;
    {
        std::lock_guard lock(mutex_);
        auto& exchange = exchanges_.at(index);
        if (!exchange.running) {
            return;
        }
        exchange.running = false;
        exchange.cancelled = cancelled;
        completion = std::move(exchange.completion);
    }
    completion(std::move(result));
}

} // namespace velquin
