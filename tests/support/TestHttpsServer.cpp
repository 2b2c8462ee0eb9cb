#include "support/TestHttpsServer.h"

#include <algorithm>
#include <httplib.h>
#include <openssl/ssl.h>
#include <stdexcept>
#include <strings.h>

namespace velquin {
namespace {

// Entries the server library adds to a request's headers; the client sent none of them.
bool isAddedByServer(const std::string& name) {
    return name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" ||
           name == "LOCAL_PORT";
}

} // namespace

std::string TestHttpsServer::Request::header(const std::string& name) const {
    for (const auto& [each, value] : headers) {
        if (strcasecmp(each.c_str(), name.c_str()) == 0) {
            return value;
        }
    }
    return {};
}

TestHttpsServer::TestHttpsServer(std::chrono::seconds lifetime)
    : authority_("Velquin Test Authority")
    , handler_([](const Request&) { return Reply{}; }) {
    authority_.writeCertificatePem(directory_.path() / "authority.pem");
    const CertifiedKey issued = authority_.issueServerCertificate();
    server_ = std::make_unique<httplib::SSLServer>(issued.certificate.get(), issued.key.get());
    if (!server_->is_valid()) {
        throw std::runtime_error("cannot set up the TLS server");
    }
    // Connections stay open for as many requests as a test or benchmark sends.
    server_->set_keep_alive_max_count(100000);
    // Without it a reply's header and body segments wait on the client's delayed ACK.
    server_->set_tcp_nodelay(true);
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        Request recorded{request.method, request.target, {}, request.body, request.remote_port};
        for (const auto& header : request.headers) {
            if (!isAddedByServer(header.first)) {
                recorded.headers.push_back(header);
            }
        }
        record(recorded);
        if (const auto location = redirectOf(recorded.target)) {
            response.set_redirect(*location, 302);
            return;
        }
        const Reply reply = handler()(recorded);
        response.status = reply.status;
        if (reply.neverFinishes) {
            response.set_chunked_content_provider(reply.contentType,
                                                  [this](std::size_t, httplib::DataSink&) {
                                                      waitUntilStopping();
                                                      return false;
                                                  });
        } else if (reply.fillerBytes > 0) {
            response.set_content_provider(
                reply.fillerBytes, reply.contentType,
                [](std::size_t, std::size_t length, httplib::DataSink& sink) {
                    static const std::string filler(64 * 1024, 'x');
                    return sink.write(filler.data(), std::min(length, filler.size()));
                });
        } else {
            response.set_content(reply.body, reply.contentType);
        }
    };
    server_->Get(".*", serve);
    server_->Post(".*", serve);
    server_->Put(".*", serve);
    server_->Delete(".*", serve);
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) {
        throw std::runtime_error("cannot listen on 127.0.0.1");
    }
    listener_ = std::thread([this] { server_->listen_after_bind(); });
    // `stop` does nothing until the accept loop runs; the socket already queues connections.
    const auto readyBy = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!server_->is_running() && std::chrono::steady_clock::now() < readyBy) {
        std::this_thread::yield();
    }
    watchdog_ = std::thread(
        [this, stopBy = std::chrono::steady_clock::now() + lifetime] { watchLifetime(stopBy); });
}

TestHttpsServer::~TestHttpsServer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stoppingChanged_.notify_all();
    watchdog_.join();
    listener_.join();
}

void TestHttpsServer::setHandler(Handler handler) {
    std::lock_guard lock(mutex_);
    handler_ = std::move(handler);
}

void TestHttpsServer::replyWith(Reply reply) {
    setHandler([reply = std::move(reply)](const Request&) { return reply; });
}

void TestHttpsServer::redirect(std::string target, std::string location) {
    std::lock_guard lock(mutex_);
    redirects_.insert_or_assign(std::move(target), std::move(location));
}

std::optional<std::string> TestHttpsServer::redirectOf(const std::string& target) const {
    std::lock_guard lock(mutex_);
    if (const auto found = redirects_.find(target); found != redirects_.end()) {
        return found->second;
    }
    return std::nullopt;
}

std::string TestHttpsServer::host() const {
    return "127.0.0.1:" + std::to_string(port_);
}

std::string TestHttpsServer::caBundlePath() const {
    return (directory_.path() / "authority.pem").string();
}

std::vector<TestHttpsServer::Request> TestHttpsServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

long TestHttpsServer::resumedHandshakes() const {
    return SSL_CTX_sess_hits(server_->ssl_context());
}

void TestHttpsServer::record(Request request) {
    std::lock_guard lock(mutex_);
    requests_.push_back(std::move(request));
}

TestHttpsServer::Handler TestHttpsServer::handler() const {
    std::lock_guard lock(mutex_);
    return handler_;
}

void TestHttpsServer::waitUntilStopping() {
    std::unique_lock lock(mutex_);
    stoppingChanged_.wait(lock, [this] { return stopping_; });
}

void TestHttpsServer::watchLifetime(std::chrono::steady_clock::time_point stopBy) {
    {
        std::unique_lock lock(mutex_);
        stoppingChanged_.wait_until(lock, stopBy, [this] { return stopping_; });
        stopping_ = true;
    }
    // Replies that never finish return first, so the server's threads can end.
    stoppingChanged_.notify_all();
    server_->stop();
}

} // namespace velquin
