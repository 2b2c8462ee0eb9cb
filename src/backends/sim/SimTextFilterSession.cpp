#include "backends/sim/SimTextFilterSession.h"

namespace velquin {

std::shared_ptr<TextFilterTask> SimTextFilterSession::startTask(TextFilterRequest request,
                                                                TextFilterCompletion completion) {
    const auto index = exchanges_.add(std::move(request), std::move(completion));
    return std::make_shared<SimExchangeTask<TextFilterTask, TextFilterRequest, TextFilterResult>>(
        exchanges_, index, TextFilterResult{std::nullopt, "cancelled"});
}

} // namespace velquin
