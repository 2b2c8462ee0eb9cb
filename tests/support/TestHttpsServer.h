#pragma once

#include "support/TemporaryDirectory.h"
#include "support/TestCertificates.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class SSLServer;
}

namespace velquin {

// An HTTPS server on 127.0.0.1 at a free port, with a certificate authority of its own made
// for it. Each request is recorded, then answered by a handler the test sets. It stops in its
// destructor, or by itself when `lifetime` has passed, whichever comes first; a reply that
// never finishes is released then too.
class TestHttpsServer {
public:
    struct Request {
        std::string method;
        // Path and query exactly as sent.
        std::string target;
        // As received, ordered by name without regard to case.
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
        int remotePort = 0;

        // The value of the first header named `name` (any case), or empty.
        std::string header(const std::string& name) const;
    };

    struct Reply {
        int status = 200;
        std::string contentType = "application/json; charset=UTF-8";
        std::string body;
        // When set, a body of this many filler bytes is streamed instead of `body`.
        std::size_t fillerBytes = 0;
        // Sends the status and headers, then never sends the body.
        bool neverFinishes = false;
    };

    using Handler = std::function<Reply(const Request&)>;

    explicit TestHttpsServer(std::chrono::seconds lifetime = std::chrono::seconds(60));
    ~TestHttpsServer();
    TestHttpsServer(const TestHttpsServer&) = delete;
    TestHttpsServer& operator=(const TestHttpsServer&) = delete;

    // Replaces the handler; until the first call every request gets an empty 200 reply.
    void setHandler(Handler handler);
    void replyWith(Reply reply);
    // Requests for exactly `target` get a 302 to `location` instead of the handler's reply.
    void redirect(std::string target, std::string location);

    int port() const { return port_; }
    // "127.0.0.1:<port>", to put in an address after the scheme.
    std::string host() const;
    // A PEM file with the certificate of the server's authority.
    std::string caBundlePath() const;

    std::vector<Request> requests() const;
    // TLS handshakes so far that resumed an earlier session instead of a full exchange.
    long resumedHandshakes() const;

private:
    void record(Request request);
    Handler handler() const;
    std::optional<std::string> redirectOf(const std::string& target) const;
    void waitUntilStopping();
    void watchLifetime(std::chrono::steady_clock::time_point stopBy);

    TemporaryDirectory directory_;
    TestCertificateAuthority authority_;
    std::unique_ptr<httplib::SSLServer> server_;
    int port_ = 0;

    mutable std::mutex mutex_;
    std::condition_variable stoppingChanged_;
    bool stopping_ = false;
    Handler handler_;
    std::vector<Request> requests_;
    std::map<std::string, std::string> redirects_;

    std::thread listener_;
    std::thread watchdog_;
};

} // namespace velquin
