#pragma once

#include "platform/ports/HttpSession.h"

#include <cstddef>
#include <memory>
#include <string>
#include <thread>

namespace velquin {

// HttpSession on libcurl's multi interface, driven by one worker thread that the constructor
// starts. Connections are kept alive and reused between requests, and so are easy handles; a new
// connection resumes the TLS session of an earlier one and trusts a store of authorities read
// once per session. TLS peers and host names are always verified. Up to 5 redirects are
// followed, each only to an HTTPS address. The destructor cancels whatever still runs,
// completing each task, and joins the worker.
class CurlHttpSession final : public HttpSession {
public:
    struct Options {
        // A PEM file of certificate authorities to trust besides the system's. Read at the first
        // connection; when it cannot be read, every request fails.
        std::string caBundlePath;
        // A body longer than this stops its transfer, which then completes with no body.
        std::size_t maxBodyBytes = 4 * 1024 * 1024;
        // Off closes every connection after its request, to measure what reuse saves.
        bool reuseConnections = true;
    };

    explicit CurlHttpSession(Options options);
    CurlHttpSession()
        : CurlHttpSession(Options{}) {}
    ~CurlHttpSession() override;
    CurlHttpSession(const CurlHttpSession&) = delete;
    CurlHttpSession& operator=(const CurlHttpSession&) = delete;

    std::shared_ptr<HttpTask> startTask(HttpRequest request, HttpCompletion completion) override;

private:
    struct Shared;
    class Task;
    class Worker;

    std::shared_ptr<Shared> shared_;
    std::thread worker_;
};

} // namespace velquin
