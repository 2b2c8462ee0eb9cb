#include "backends/sim/SimLog.h"
#include "platform/services/CurlHttpSession.h"
#include "platform/services/Text.h"
#include "platform/services/UrlValidation.h"
#include "support/FileOpenCounter.h"
#include "support/TemporaryDirectory.h"
#include "support/TestHttpsServer.h"
#include "translate/GoogleTranslateByURL.h"
#include "translate/TranslationAddress.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <fstream>
#include <future>
#include <memory>
#include <set>
#include <sys/resource.h>

namespace velquin {
namespace {

constexpr int requestsPerRound = 200;
constexpr char helloReply[] = R"([[["Hallo","Hello",null,null,10]],null,"en"])";

// Latin, Cyrillic, Han, kana and an emoji, as a gesture on a mixed page captures them.
std::u16string mixedScriptText(std::size_t units) {
    const std::u16string sample =
        u"Hello, w\u00F6rld! \u041F\u0440\u0438\u0432\u0435\u0442 \u043C\u0438\u0440. "
        u"\u4F60\u597D\u4E16\u754C\u3002\u3053\u3093\u306B\u3061\u306F \U0001F60B ";
    std::u16string text;
    while (text.size() < units) {
        text += sample;
    }
    text.resize(units);
    return text;
}

void requestAddressFor1500Units(benchmark::State& state) {
    const std::u16string text = mixedScriptText(1500);
    for (auto _ : state) {
        std::string address = translationAddress("translate.googleapis.com", "gtx", "de", text);
        benchmark::DoNotOptimize(isValidUrl(address));
        benchmark::DoNotOptimize(address);
    }
}
BENCHMARK(requestAddressFor1500Units);

void parse10KilobyteReply(benchmark::State& state) {
    std::string reply = "[[";
    while (reply.size() < 10'000) {
        reply += R"(["Guten Tag, wie geht es dir heute? ","Good day, how are you today? ",,,3],)";
    }
    reply += R"(["Ende.","End.",,,3]],,"en",,,,0.9,[],[["en"],,[0.9],["en"]]])";
    const std::u16string text = toUtf16(reply);
    SimLog log;
    for (auto _ : state) {
        std::optional<std::u16string> language;
        benchmark::DoNotOptimize(
            GoogleTranslateByURL::parseGoogleJSONResponseIntoReadableString(text, &language, log));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * reply.size()));
}
BENCHMARK(parse10KilobyteReply);

// 200 translations one after the other against the local HTTPS endpoint, each waiting for the
// one before; `connectionsPerRound` counts the TCP connections the server saw.
void translate200Requests(benchmark::State& state, bool reuseConnections) {
    TestHttpsServer server(std::chrono::seconds(600));
    server.replyWith({200, "application/json; charset=UTF-8", helloReply, 0, false});
    CurlHttpSession::Options options;
    options.caBundlePath = server.caBundlePath();
    options.reuseConnections = reuseConnections;
    SimLog log;
    CurlHttpSession session(options);
    GoogleTranslateByURL client(session, log, server.host(), "gtx");
    for (auto _ : state) {
        for (int i = 0; i < requestsPerRound; ++i) {
            // Shared with the completion, which may still be returning when `get` does.
            auto done = std::make_shared<std::promise<bool>>();
            auto succeeded = done->get_future();
            client.translateText(u"Hello", "de",
                                 [done](bool success, const std::u16string&,
                                        const std::optional<std::u16string>&,
                                        const std::u16string&) { done->set_value(success); });
            if (!succeeded.get()) {
                state.SkipWithError("a translation failed");
                return;
            }
        }
    }
    std::set<int> ports;
    for (const auto& request : server.requests()) {
        ports.insert(request.remotePort);
    }
    state.counters["connectionsPerRound"] =
        static_cast<double>(ports.size()) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations() * requestsPerRound);
}
BENCHMARK_CAPTURE(translate200Requests, reusedConnections, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(translate200Requests, newConnectionEach, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// CPU time of the whole process, the in-process server included, in milliseconds.
double processCpuMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto milliseconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
    };
    return milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
}

// The authorities a curl without CA options trusts, as this machine's libcurl was built.
std::string systemCaBundlePath() {
    CURL* easy = curl_easy_init();
    char* path = nullptr;
    curl_easy_getinfo(easy, CURLINFO_CAINFO, &path);
    std::string bundle = path != nullptr ? path : "";
    curl_easy_cleanup(easy);
    return bundle;
}

// The in-process endpoint of the HTTPS figures, answering every request with one translation.
class Endpoint {
public:
    Endpoint() {
        server_.replyWith({200, "application/json; charset=UTF-8", helloReply, 0, false});
    }

    std::string url() const {
        return "https://" + server_.host() + "/translate_a/single?client=gtx&sl=auto&tl=de&q=Hello";
    }
    std::string caBundlePath() const { return server_.caBundlePath(); }
    const TestHttpsServer& server() const { return server_; }

private:
    TestHttpsServer server_{std::chrono::seconds(600)};
};

// Counts the opens of every file a connection could read authorities from.
class CaLoadCounter {
public:
    explicit CaLoadCounter(const std::vector<std::string>& bundles) {
        for (const auto& bundle : bundles) {
            if (!bundle.empty() && std::ifstream(bundle).good()) {
                watched_.push_back(std::make_unique<FileOpenCounter>(bundle));
            }
        }
    }

    void countSinceLastCall() {
        for (const auto& each : watched_) {
            loads_ += each->opensSinceLastCall();
        }
    }
    int loads() const { return loads_; }

private:
    std::vector<std::unique_ptr<FileOpenCounter>> watched_;
    int loads_ = 0;
};

// The system's authorities followed by the endpoint's, in one file: what a curl left to its
// defaults reads for every new connection to a public host.
std::string writeSystemAndEndpointBundle(const TemporaryDirectory& directory,
                                         const Endpoint& endpoint) {
    const auto path = directory.path() / "system-and-endpoint.pem";
    std::ofstream out(path, std::ios::binary);
    for (const auto& part : {systemCaBundlePath(), endpoint.caBundlePath()}) {
        std::ifstream in(part, std::ios::binary);
        out << in.rdbuf() << '\n';
    }
    return path.string();
}

// Per request: process CPU; per connection the server saw: CA files opened, TLS handshakes
// resumed.
void reportPerRequest(benchmark::State& state, const Endpoint& endpoint,
                      const CaLoadCounter& caLoads, double cpuMilliseconds) {
    state.counters["processCpuMsPerRequest"] =
        cpuMilliseconds / static_cast<double>(state.iterations());
    std::set<int> ports;
    for (const auto& request : endpoint.server().requests()) {
        ports.insert(request.remotePort);
    }
    const auto connections = static_cast<double>(ports.size());
    state.counters["caLoadsPerConnection"] = caLoads.loads() / connections;
    state.counters["resumedPerConnection"] =
        static_cast<double>(endpoint.server().resumedHandshakes()) / connections;
}

// One request at a time through the session, the caller waiting for each completion as the
// product's main thread does. Without reuse every request opens a new TLS connection.
void sessionRequest(benchmark::State& state, bool reuseConnections) {
    const Endpoint endpoint;
    CaLoadCounter caLoads({endpoint.caBundlePath(), systemCaBundlePath()});
    CurlHttpSession::Options options;
    options.caBundlePath = endpoint.caBundlePath();
    options.reuseConnections = reuseConnections;
    CurlHttpSession session(options);
    HttpRequest request;
    request.url = endpoint.url();
    request.headers = {{"User-Agent", "velquin-bench/1"}};
    request.timeoutSeconds = 10.0;
    std::shared_ptr<HttpTask> previous;
    const auto sendOne = [&] {
        auto done = std::make_shared<std::promise<bool>>();
        auto succeeded = done->get_future();
        // As the translation client does: the finished task before is cancelled first.
        if (previous) {
            previous->cancel();
        }
        previous = session.startTask(request, [done](HttpResult result) {
            done->set_value(result.body.has_value() && result.statusCode == 200);
        });
        const bool ok = succeeded.get();
        caLoads.countSinceLastCall();
        return ok;
    };
    // The first request connects; a warm figure starts after it.
    if (reuseConnections && !sendOne()) {
        state.SkipWithError("the first request failed");
        return;
    }
    const double cpuBefore = processCpuMilliseconds();
    for (auto _ : state) {
        if (!sendOne()) {
            state.SkipWithError("a request failed");
            return;
        }
    }
    reportPerRequest(state, endpoint, caLoads, processCpuMilliseconds() - cpuBefore);
}
BENCHMARK_CAPTURE(sessionRequest, warm, true)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(sessionRequest, newConnection, false)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

std::size_t discardBody(char*, std::size_t size, std::size_t count, void*) {
    return size * count;
}

enum class RawCa { curlDefaults, cachedBundleOnly };

// The floor: one easy handle driven synchronously on the calling thread, trusting the system's
// authorities and the endpoint's. `curlDefaults` keeps the CA directory this machine's curl
// sets, which turns libcurl's CA cache off; `cachedBundleOnly` clears it, so the cache works.
void rawLibcurlRequest(benchmark::State& state, bool reuseConnections, RawCa ca) {
    const Endpoint endpoint;
    TemporaryDirectory directory;
    const std::string bundle = writeSystemAndEndpointBundle(directory, endpoint);
    CaLoadCounter caLoads({bundle});
    curl_global_init(CURL_GLOBAL_DEFAULT);
    CURL* easy = curl_easy_init();
    const std::string url = endpoint.url();
    curl_slist* headers = curl_slist_append(nullptr, "User-Agent: velquin-bench/1");
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &discardBody);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CAINFO, bundle.c_str());
    if (ca == RawCa::cachedBundleOnly) {
        curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    }
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, reuseConnections ? 0L : 1L);
    const auto sendOne = [&] {
        long status = 0;
        const bool ok = curl_easy_perform(easy) == CURLE_OK &&
                        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK &&
                        status == 200;
        caLoads.countSinceLastCall();
        return ok;
    };
    if (reuseConnections && !sendOne()) {
        state.SkipWithError("the first request failed");
    } else {
        const double cpuBefore = processCpuMilliseconds();
        for (auto _ : state) {
            if (!sendOne()) {
                state.SkipWithError("a request failed");
                break;
            }
        }
        reportPerRequest(state, endpoint, caLoads, processCpuMilliseconds() - cpuBefore);
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(easy);
}
BENCHMARK_CAPTURE(rawLibcurlRequest, warm, true, RawCa::curlDefaults)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(rawLibcurlRequest, newConnectionCurlDefaults, false, RawCa::curlDefaults)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(rawLibcurlRequest, newConnectionCachedBundle, false, RawCa::cachedBundleOnly)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

} // namespace
} // namespace velquin
