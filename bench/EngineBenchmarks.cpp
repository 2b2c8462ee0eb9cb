#include "backends/linux/system/PosixTextFilterSession.h"
#include "backends/sim/SimLog.h"
#include "platform/services/CurlHttpSession.h"
#include "support/TestHttpsServer.h"
#include "translate/ApertiumEngine.h"
#include "translate/GoogleTranslateByURL.h"
#include "translate/TranslationAddress.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <future>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace velquin {
namespace {

constexpr char sentence[] = "I like to read books in the evening.";
constexpr char helloReply[] = R"([[["Hallo","Hello",null,null,10]],null,"en"])";

// One translation, waited for; false when it failed.
bool translateOnce(TranslationEngine& engine, const std::u16string& text,
                   const std::string& target) {
    auto done = std::make_shared<std::promise<bool>>();
    auto succeeded = done->get_future();
    engine.translateText(text, target,
                         [done](bool success, const std::u16string&,
                                const std::optional<std::u16string>&,
                                const std::u16string&) { done->set_value(success); });
    return succeeded.get();
}

// The engine's pipeline, started before the timing: what each gesture after the first costs.
void apertiumWarmSentence(benchmark::State& state) {
    SimLog log;
    PosixTextFilterSession filters;
    ApertiumEngine engine(filters, log, "/usr/share/apertium/modes");
    const std::u16string text = u"I like to read books in the evening.";
    if (!translateOnce(engine, text, "es")) {
        state.SkipWithError("the eng-spa pair is not installed");
        return;
    }
    for (auto _ : state) {
        if (!translateOnce(engine, text, "es")) {
            state.SkipWithError("a translation failed");
            return;
        }
    }
    state.counters["processesStarted"] = static_cast<double>(filters.processesStarted());
}
BENCHMARK(apertiumWarmSentence)->Unit(benchmark::kMillisecond)->UseRealTime();

// `apertium eng-spa` started for the one sentence, as a program that spawns per text would.
void apertiumFreshProcess(benchmark::State& state) {
    for (auto _ : state) {
        int input[2];
        int output[2];
        if (::pipe(input) != 0 || ::pipe(output) != 0) {
            state.SkipWithError("pipe");
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, input[1]);
        posix_spawn_file_actions_addclose(&actions, output[0]);
        char program[] = "apertium";
        char unmarked[] = "-u";
        char pair[] = "eng-spa";
        char* arguments[] = {program, unmarked, pair, nullptr};
        pid_t pid = -1;
        const int failed = ::posix_spawnp(&pid, program, &actions, nullptr, arguments, environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(input[0]);
        ::close(output[1]);
        if (failed == 0) {
            [[maybe_unused]] const auto written = ::write(input[1], sentence, sizeof sentence - 1);
        }
        ::close(input[1]);
        std::string answer;
        char buffer[4096];
        for (ssize_t got; (got = ::read(output[0], buffer, sizeof buffer)) > 0;) {
            answer.append(buffer, static_cast<std::size_t>(got));
        }
        ::close(output[0]);
        int status = 0;
        if (failed != 0 || ::waitpid(pid, &status, 0) != pid || answer.empty()) {
            state.SkipWithError("apertium did not translate");
            return;
        }
        benchmark::DoNotOptimize(answer);
    }
}
BENCHMARK(apertiumFreshProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

// One request of the Google path against the local endpoint, its connection already open.
void googleWarmRequest(benchmark::State& state) {
    TestHttpsServer server(std::chrono::seconds(600));
    server.replyWith({200, "application/json; charset=UTF-8", helloReply, 0, false});
    CurlHttpSession::Options options;
    options.caBundlePath = server.caBundlePath();
    SimLog log;
    CurlHttpSession session(options);
    GoogleTranslateByURL client(session, log, server.host(), "gtx", {"dict-chrome-ex"});
    translateOnce(client, u"Hello", "de");
    for (auto _ : state) {
        if (!translateOnce(client, u"Hello", "de")) {
            state.SkipWithError("a translation failed");
            return;
        }
    }
}
BENCHMARK(googleWarmRequest)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same request on one libcurl handle kept alive: what the transport alone costs.
void rawCurlKeepAlive(benchmark::State& state) {
    TestHttpsServer server(std::chrono::seconds(600));
    server.replyWith({200, "application/json; charset=UTF-8", helloReply, 0, false});
    const std::string url = translationAddress(server.host(), "gtx", "de", u"Hello");
    const std::string caBundle = server.caBundlePath();
    CURL* handle = curl_easy_init();
    std::string body;
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_CAINFO, caBundle.c_str());
    curl_easy_setopt(
        handle, CURLOPT_WRITEFUNCTION,
        +[](char* data, std::size_t size, std::size_t count, void* target) -> std::size_t {
            static_cast<std::string*>(target)->append(data, size * count);
            return size * count;
        });
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body);
    curl_easy_perform(handle);
    for (auto _ : state) {
        body.clear();
        if (curl_easy_perform(handle) != CURLE_OK) {
            state.SkipWithError("the request failed");
            break;
        }
        benchmark::DoNotOptimize(body);
    }
    curl_easy_cleanup(handle);
}
BENCHMARK(rawCurlKeepAlive)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
} // namespace velquin
