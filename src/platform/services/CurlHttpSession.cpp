#include "platform/services/CurlHttpSession.h"

#include "platform/services/CurlCaStore.h"
#include "platform/services/CurlEasyHandlePool.h"
#include "platform/services/CurlTlsSessionShare.h"

#include <atomic>
#include <cmath>
#include <curl/curl.h>
#include <mutex>
#include <pthread.h>
#include <utility>
#include <vector>

namespace velquin {
namespace {

// Longest waits of the worker when curl has no timer due sooner. Every new request, cancel and
// stop wakes it, so with no transfer running it need not wake by itself: an idle session costs
// no wake-ups.
constexpr int busyPollMilliseconds = 1000;
constexpr int idlePollMilliseconds = 3'600'000;
constexpr long maxRedirects = 5;

struct Transfer {
    Transfer(HttpRequest request_, HttpCompletion completion_)
        : request(std::move(request_))
        , completion(std::move(completion_)) {}

    HttpRequest request;
    HttpCompletion completion;
    std::atomic<bool> cancelRequested{false};
    // Set on the worker just before the completion runs.
    std::atomic<bool> finished{false};
};

struct Outcome {
    std::shared_ptr<Transfer> transfer;
    HttpResult result;
};

HttpResult cancelledResult() {
    return HttpResult{std::nullopt, 0, "cancelled"};
}

void initialiseCurlOnce() {
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    (void)initialised;
}

} // namespace

struct CurlHttpSession::Shared {
    explicit Shared(Options options_)
        : options(std::move(options_))
        , multi(curl_multi_init()) {}
    ~Shared() { curl_multi_cleanup(multi); }
    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;

    void wake() { curl_multi_wakeup(multi); }

    const Options options;
    CURLM* const multi;
    std::mutex mutex;
    std::vector<std::shared_ptr<Transfer>> arrived;
    bool stopping = false;
};

class CurlHttpSession::Task final : public HttpTask {
public:
    Task(std::shared_ptr<Transfer> transfer, std::shared_ptr<Shared> shared)
        : transfer_(std::move(transfer))
        , shared_(std::move(shared)) {}

    // The worker notices the flag when it wakes. A finished or already cancelled transfer needs
    // no wake-up: a client that cancels its previous task before each request must not cost the
    // worker a turn.
    void cancel() override {
        if (transfer_->finished || transfer_->cancelRequested.exchange(true)) {
            return;
        }
        shared_->wake();
    }

private:
    std::shared_ptr<Transfer> transfer_;
    // Keeps the multi handle alive for `wake` even after the session is gone.
    std::shared_ptr<Shared> shared_;
};

// Everything that touches curl handles runs here, on the worker thread.
class CurlHttpSession::Worker {
public:
    explicit Worker(Shared& shared)
        : shared_(shared)
        , caStore_(shared.options.caBundlePath)
        , easyHandles_(tlsSessions_.handle()) {}

    void run() {
        for (;;) {
            std::vector<std::shared_ptr<Transfer>> arrived;
            bool stopping = false;
            {
                std::lock_guard lock(shared_.mutex);
                arrived.swap(shared_.arrived);
                stopping = shared_.stopping;
            }
            std::vector<Outcome> outcomes;
            for (auto& transfer : arrived) {
                if (stopping || transfer->cancelRequested) {
                    outcomes.push_back({std::move(transfer), cancelledResult()});
                } else {
                    start(std::move(transfer), outcomes);
                }
            }
            endCancelled(stopping, outcomes);
            std::vector<Running*> ended;
            if (!stopping) {
                int stillRunning = 0;
                curl_multi_perform(shared_.multi, &stillRunning);
                collectFinished(outcomes, ended);
            }
            // Completions run without the lock: they may start or cancel tasks of this session.
            for (auto& outcome : outcomes) {
                outcome.transfer->finished = true;
                // Let go of once it has run: a caller keeps its task to cancel it, and a
                // completion that holds the caller would otherwise keep both alive for good.
                const auto completion = std::exchange(outcome.transfer->completion, nullptr);
                completion(std::move(outcome.result));
            }
            // Done after the completions, which are what a caller waits for.
            retire(ended);
            const bool idle = arrived.empty() && outcomes.empty() && running_.empty();
            if (stopping) {
                if (idle) {
                    return;
                }
                continue;
            }
            curl_multi_poll(shared_.multi, nullptr, 0,
                            running_.empty() ? idlePollMilliseconds : busyPollMilliseconds,
                            nullptr);
        }
    }

private:
    struct Running {
        Running(std::shared_ptr<Transfer> transfer_, CurlEasyHandlePool& pool_)
            : transfer(std::move(transfer_))
            , pool(pool_)
            , easy(pool.take()) {}
        ~Running() {
            pool.giveBack(easy);
            curl_slist_free_all(headers);
        }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;

        std::shared_ptr<Transfer> transfer;
        CurlEasyHandlePool& pool;
        CURL* easy;
        curl_slist* headers = nullptr;
        std::size_t maxBodyBytes = 0;
        std::string body;
        bool bodyTooLong = false;
        char errorBuffer[CURL_ERROR_SIZE] = {};
    };

    static std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* user) {
        auto& running = *static_cast<Running*>(user);
        const std::size_t length = size * count;
        if (running.body.size() + length > running.maxBodyBytes) {
            running.bodyTooLong = true;
            return 0;
        }
        running.body.append(data, length);
        return length;
    }

    void start(std::shared_ptr<Transfer> transfer, std::vector<Outcome>& outcomes) {
        auto running = std::make_unique<Running>(std::move(transfer), easyHandles_);
        CURL* easy = running->easy;
        if (easy == nullptr) {
            outcomes.push_back({std::move(running->transfer), {{}, 0, "curl_easy_init failed"}});
            return;
        }
        const HttpRequest& request = running->transfer->request;
        const Options& options = shared_.options;
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects are followed as a system URL session follows them, but only to HTTPS: a
        // hop to plain HTTP fails the request rather than send it in the clear.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, maxRedirects);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        caStore_.applyTo(easy);
        if (!options.reuseConnections) {
            curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
        }
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                         static_cast<long>(std::llround(request.timeoutSeconds * 1000.0)));
        if (request.method == "GET") {
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        } else {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(request.body.size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
            if (request.method != "POST") {
                curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
            }
        }
        for (const auto& [name, value] : request.headers) {
            running->headers = curl_slist_append(running->headers, (name + ": " + value).c_str());
        }
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, running->headers);
        running->maxBodyBytes = options.maxBodyBytes;
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Worker::appendBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, running.get());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, running->errorBuffer);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, running.get());
        curl_multi_add_handle(shared_.multi, easy);
        running_.push_back(std::move(running));
    }

    // Ends the transfers whose task was cancelled, or all of them when the session stops.
    void endCancelled(bool all, std::vector<Outcome>& outcomes) {
        for (auto it = running_.begin(); it != running_.end();) {
            if (all || (*it)->transfer->cancelRequested) {
                curl_multi_remove_handle(shared_.multi, (*it)->easy);
                outcomes.push_back({std::move((*it)->transfer), cancelledResult()});
                it = running_.erase(it);
            } else {
                ++it;
            }
        }
    }

    void collectFinished(std::vector<Outcome>& outcomes, std::vector<Running*>& ended) {
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(shared_.multi, &queued)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            Running* running = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &running);
            outcomes.push_back({running->transfer, resultOf(*running, message->data.result)});
            ended.push_back(running);
        }
    }

    // Takes the ended transfers out of the multi handle, which hands their connections back to
    // its cache, and their easy handles back to the pool.
    void retire(const std::vector<Running*>& ended) {
        for (Running* running : ended) {
            curl_multi_remove_handle(shared_.multi, running->easy);
            std::erase_if(running_, [running](const auto& each) { return each.get() == running; });
        }
    }

    HttpResult resultOf(Running& running, CURLcode code) const {
        long status = 0;
        curl_easy_getinfo(running.easy, CURLINFO_RESPONSE_CODE, &status);
        if (code == CURLE_OK) {
            return {std::move(running.body), status, {}};
        }
        if (running.bodyTooLong) {
            return {std::nullopt, status,
                    "response body exceeds " + std::to_string(running.maxBodyBytes) + " bytes"};
        }
        std::string error = running.errorBuffer;
        return {std::nullopt, status, error.empty() ? curl_easy_strerror(code) : error};
    }

    Shared& shared_;
    CurlCaStore caStore_;
    // Declared in the order they can go: the easy handles before the share they use.
    CurlTlsSessionShare tlsSessions_;
    CurlEasyHandlePool easyHandles_;
    std::vector<std::unique_ptr<Running>> running_;
};

CurlHttpSession::CurlHttpSession(Options options) {
    initialiseCurlOnce();
    shared_ = std::make_shared<Shared>(std::move(options));
    worker_ = std::thread([shared = shared_.get()] {
        // Named so that a profile or a thread list tells it from the others.
        pthread_setname_np(pthread_self(), "velquin-http");
        Worker(*shared).run();
    });
}

CurlHttpSession::~CurlHttpSession() {
    {
        std::lock_guard lock(shared_->mutex);
        shared_->stopping = true;
    }
    shared_->wake();
    worker_.join();
}

std::shared_ptr<HttpTask> CurlHttpSession::startTask(HttpRequest request,
                                                     HttpCompletion completion) {
    auto transfer = std::make_shared<Transfer>(std::move(request), std::move(completion));
    {
        std::lock_guard lock(shared_->mutex);
        shared_->arrived.push_back(transfer);
    }
    shared_->wake();
    return std::make_shared<Task>(std::move(transfer), shared_);
}

} // namespace velquin
