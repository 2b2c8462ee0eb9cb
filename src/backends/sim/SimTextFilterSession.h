#pragma once

#include "backends/sim/SimExchanges.h"
#include "platform/ports/TextFilterSession.h"

namespace velquin {

// Records every text and leaves it unanswered until the test answers it. Cancelling an
// unanswered task completes it at once, with no output, on the cancelling thread.
class SimTextFilterSession final : public TextFilterSession {
public:
    std::shared_ptr<TextFilterTask> startTask(TextFilterRequest request,
                                              TextFilterCompletion completion) override;

    std::size_t requestCount() const { return exchanges_.count(); }
    TextFilterRequest request(std::size_t index) const { return exchanges_.request(index); }
    bool wasCancelled(std::size_t index) const { return exchanges_.wasCancelled(index); }
    // Completes an unanswered task with `result`; an answered one is left alone.
    void respond(std::size_t index, TextFilterResult result) {
        exchanges_.finish(index, std::move(result), false);
    }

private:
    SimExchanges<TextFilterRequest, TextFilterResult> exchanges_;
};

} // namespace velquin
