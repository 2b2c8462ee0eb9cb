#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velquin {

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    double timeoutSeconds = 60.0;
};

struct HttpResult {
    // Empty when the transfer ended without data: network failure, time-out, cancellation, or a
    // body over the session's size cap.
    std::optional<std::string> body;
    long statusCode = 0;
    // What went wrong, for the log; empty on a completed transfer.
    std::string error;
};

// Called exactly once per task, on the session's worker thread, never inside `startTask`.
using HttpCompletion = std::function<void(HttpResult)>;

class HttpTask {
public:
    virtual ~HttpTask() = default;
    // A running task ends with no body; cancelling a finished task has no effect. Any thread.
    virtual void cancel() = 0;
};

class HttpSession {
public:
    virtual ~HttpSession() = default;
    // Starts the transfer at once. Callable from any thread.
    virtual std::shared_ptr<HttpTask> startTask(HttpRequest request, HttpCompletion completion) = 0;
};

} // namespace velquin
