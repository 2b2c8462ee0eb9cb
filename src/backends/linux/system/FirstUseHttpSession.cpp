#include "backends/linux/system/FirstUseHttpSession.h"

namespace velquin {

FirstUseHttpSession::FirstUseHttpSession(Factory makeSession)
    : makeSession_(std::move(makeSession)) {}

std::shared_ptr<HttpTask> FirstUseHttpSession::startTask(HttpRequest request,
                                                         HttpCompletion completion) {
    return session().startTask(std::move(request), std::move(completion));
}

HttpSession& FirstUseHttpSession::session() {
    std::call_once(made_, [this] { session_ = makeSession_(); });
    return *session_;
}

} // namespace velquin
