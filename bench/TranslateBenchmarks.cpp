#include "platform/CurlHttpSession.h"
#include "platform/Text.h"
#include "platform/UrlValidation.h"
#include "support/TestHttpsServer.h"
#include "translate/GoogleTranslateByURL.h"
#include "translate/TranslationAddress.h"

#include <benchmark/benchmark.h>
#include <future>
#include <set>

namespace velquin {
namespace {

class DiscardingLog final : public Log {
public:
    void write(std::string_view) override {}
};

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
    DiscardingLog log;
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
    DiscardingLog log;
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

} // namespace
} // namespace velquin
