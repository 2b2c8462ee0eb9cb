#include "backends/sim/SimTextFilterSession.h"

namespace velquin {

class SimTextFilterSession::Task final : public TextFilterTask {
public:
    Task(SimTextFilterSession& session, std::size_t index)
        : session_(session)
        , index_(index) {}
    void cancel() override { session_.finish(index_, {std::nullopt, "cancelled"}, true); }

private:
    SimTextFilterSession& session_;
    std::size_t index_;
};

std::shared_ptr<TextFilterTask> SimTextFilterSession::startTask(TextFilterRequest request,
                                                                TextFilterCompletion completion) {
    std::lock_guard lock(mutex_);
    exchanges_.push_back(Exchange{std::move(request), std::move(completion)});
    return std::make_shared<Task>(*this, exchanges_.size() - 1);
}

std::size_t SimTextFilterSession::requestCount() const {
    std::lock_guard lock(mutex_);
    return exchanges_.size();
}

TextFilterRequest SimTextFilterSession::request(std::size_t index) const {
    std::lock_guard lock(mutex_);
    return exchanges_.at(index).request;
}

bool SimTextFilterSession::wasCancelled(std::size_t index) const {
    std::lock_guard lock(mutex_);
    return exchanges_.at(index).cancelled;
}

void SimTextFilterSession::respond(std::size_t index, TextFilterResult result) {
    finish(index, std::move(result), false);
}

void SimTextFilterSession::finish(std::size_t index, TextFilterResult result, bool cancelled) {
    TextFilterCompletion completion;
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
