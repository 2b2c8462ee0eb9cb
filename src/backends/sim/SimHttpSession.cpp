#include "backends/sim/SimHttpSession.h"

namespace velquin {

std::shared_ptr<HttpTask> SimHttpSession::startTask(HttpRequest request,
                                                    HttpCompletion completion) {
    const auto index = exchanges_.add(std::move(request), std::move(completion));
    return std::make_shared<SimExchangeTask<HttpTask, HttpRequest, HttpResult>>(
        exchanges_, index, HttpResult{{}, 0, "cancelled"});
}

} // namespace velquin
