#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace velquin {

// Requests that a test answers by hand, each recorded with its completion and running until it
// is answered or cancelled. A completion runs once, outside the lock, on the thread that answers
// or cancels. Any thread.
template <typename Request, typename Result> class SimExchanges {
public:
    using Completion = std::function<void(Result)>;

    // The index of the new exchange.
    std::size_t add(Request request, Completion completion) {
        std::lock_guard lock(mutex_);
        exchanges_.push_back(Exchange{std::move(request), std::move(completion)});
        return exchanges_.size() - 1;
    }
    std::size_t count() const {
        std::lock_guard lock(mutex_);
        return exchanges_.size();
    }
    Request request(std::size_t index) const {
        std::lock_guard lock(mutex_);
        return exchanges_.at(index).request;
    }
    bool isRunning(std::size_t index) const {
        std::lock_guard lock(mutex_);
        return exchanges_.at(index).running;
    }
    bool wasCancelled(std::size_t index) const {
        std::lock_guard lock(mutex_);
        return exchanges_.at(index).cancelled;
    }
    // Completes a running exchange with `result`; a finished one is left alone.
    void finish(std::size_t index, Result result, bool cancelled) {
        Completion completion;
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

private:
    struct Exchange {
        Request request;
        Completion completion;
        bool running = true;
        bool cancelled = false;
    };

    mutable std::mutex mutex_;
    std::vector<Exchange> exchanges_;
};

// The task of one exchange: cancelling it finishes the exchange with `cancelledResult`.
template <typename TaskInterface, typename Request, typename Result>
class SimExchangeTask final : public TaskInterface {
public:
    SimExchangeTask(SimExchanges<Request, Result>& exchanges, std::size_t index,
                    Result cancelledResult)
        : exchanges_(exchanges)
        , index_(index)
        , cancelledResult_(std::move(cancelledResult)) {}
    void cancel() override { exchanges_.finish(index_, cancelledResult_, true); }

private:
    SimExchanges<Request, Result>& exchanges_;
    std::size_t index_;
    Result cancelledResult_;
};

} // namespace velquin
