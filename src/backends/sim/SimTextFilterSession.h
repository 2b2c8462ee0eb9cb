#pragma once

#include "platform/TextFilterSession.h"

#include <cstddef>
#include <mutex>
#include <vector>

namespace velquin {

// Records every text and leaves it unanswered until the test answers it. Cancelling an
// unanswered task completes it at once, with no output, on the cancelling thread.
class SimTextFilterSession final : public TextFilterSession {
public:
    std::shared_ptr<TextFilterTask> startTask(TextFilterRequest request,
                                              TextFilterCompletion completion) override;

    std::size_t requestCount() const;
    TextFilterRequest request(std::size_t index) const;
    bool wasCancelled(std::size_t index) const;
    // Completes an unanswered task with `result`; an answered one is left alone.
    void respond(std::size_t index, TextFilterResult result);

private:
    struct Exchange {
        TextFilterRequest request;
        TextFilterCompletion completion;
        bool running = true;
        bool cancelled = false;
    };
    class Task;

    void finish(std::size_t index, TextFilterResult result, bool cancelled);

    mutable std::mutex mutex_;
    std::vector<Exchange> exchanges_;
};

} // namespace velquin
