#pragma once

#include "platform/ports/HttpSession.h"

#include <functional>
#include <memory>
#include <mutex>

namespace velquin {

// An HTTP session made only when the first task starts: until then the program runs none of the
// session's threads and sets up neither libcurl nor its TLS library. Callable from any thread, as
// every session is.
class FirstUseHttpSession final : public HttpSession {
public:
    using Factory = std::function<std::unique_ptr<HttpSession>()>;

    explicit FirstUseHttpSession(Factory makeSession);

    std::shared_ptr<HttpTask> startTask(HttpRequest request, HttpCompletion completion) override;

private:
    HttpSession& session();

    Factory makeSession_;
    std::once_flag made_;
    std::unique_ptr<HttpSession> session_;
};

} // namespace velquin
