#include "platform/services/CurlHttpSession.h"
#include "support/FileOpenCounter.h"
#include "support/Recorder.h"
#include "support/TemporaryDirectory.h"
#include "support/TestHttpsServer.h"

#include <chrono>
#include <curl/curl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace velquin {
namespace {

struct Completed {
    HttpResult result;
    std::thread::id thread;
    // The kernel's id of the completing thread, to read its figures in /proc.
    long threadId = 0;
};

HttpCompletion recordInto(Recorder<Completed>& recorder) {
    return [&recorder](HttpResult result) {
        recorder.add({std::move(result), std::this_thread::get_id(), syscall(SYS_gettid)});
    };
}

// The bundle of authorities this machine's curl trusts when told nothing, if it has one.
std::optional<std::string> systemCaBundle() {
    CURL* easy = curl_easy_init();
    char* path = nullptr;
    curl_easy_getinfo(easy, CURLINFO_CAINFO, &path);
    std::optional<std::string> bundle;
    if (path != nullptr && std::ifstream(path).good()) {
        bundle = path;
    }
    curl_easy_cleanup(easy);
    return bundle;
}

// How often a thread of this process gave up its processor: each wake-up of a sleeping thread
// counts one.
long voluntarySwitches(long threadId) {
    std::ifstream status("/proc/self/task/" + std::to_string(threadId) + "/status");
    const std::string field = "voluntary_ctxt_switches:";
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field, 0) == 0) {
            return std::stol(line.substr(field.size()));
        }
    }
    return -1;
}

// The thread's count once it has stayed asleep for a while: a completion has returned, but the
// worker still has to go back to its wait.
long switchesOnceAsleep(long threadId) {
    long previous = voluntarySwitches(threadId);
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const long now = voluntarySwitches(threadId);
        if (now == previous) {
            return now;
        }
        previous = now;
    }
}

class CurlHttpSessionTest : public ::testing::Test {
protected:
    // "/hop/<n>" redirects to `origin` + "/hop/<n + 1>" up to "/hop/<last>", which answers
    // "arrived".
    void redirectChain(const std::string& origin, int last) {
        for (int hop = 0; hop < last; ++hop) {
            server.redirect("/hop/" + std::to_string(hop),
                            origin + "/hop/" + std::to_string(hop + 1));
        }
        server.replyWith({200, "text/plain", "arrived", 0, false});
    }
    CurlHttpSession::Options trustingServer() const {
        CurlHttpSession::Options options;
        options.caBundlePath = server.caBundlePath();
        return options;
    }
    HttpRequest get(const std::string& target) const {
        HttpRequest request;
        request.url = "https://" + server.host() + target;
        return request;
    }
    // Lets the next requests hang until the server stops, and tells when each arrives.
    void hangRequests() {
        server.setHandler([this](const TestHttpsServer::Request&) {
            arrived.add(true);
            TestHttpsServer::Reply reply;
            reply.neverFinishes = true;
            return reply;
        });
    }

    // The recorders outlive the server, whose handler threads write to `arrived`.
    Recorder<Completed> completed;
    Recorder<bool> arrived;
    TestHttpsServer server;
};

TEST_F(CurlHttpSessionTest, GetSendsTheHeadersAndReturnsStatusAndBody) {
    server.replyWith({201, "text/plain", "created", 0, false});
    {
        CurlHttpSession session(trustingServer());
        HttpRequest request = get("/path/a%20b?x=1&y=%7C");
        request.headers = {{"User-Agent", "velquin-test/1"}, {"X-Extra", "one two"}};
        session.startTask(request, recordInto(completed));
        ASSERT_TRUE(completed.waitFor(1));
    }
    const auto result = completed.values().at(0).result;
    EXPECT_EQ(result.body, "created");
    EXPECT_EQ(result.statusCode, 201);
    EXPECT_EQ(result.error, "");
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].target, "/path/a%20b?x=1&y=%7C");
    EXPECT_EQ(requests[0].header("User-Agent"), "velquin-test/1");
    EXPECT_EQ(requests[0].header("X-Extra"), "one two");
    EXPECT_EQ(requests[0].body, "");
}

TEST_F(CurlHttpSessionTest, PostSendsTheBodyByteForByte) {
    const std::string body = std::string("a=1&b=%C3%A9&c=\0\xFF", 18);
    {
        CurlHttpSession session(trustingServer());
        HttpRequest request = get("/analytics/event");
        request.method = "POST";
        request.body = body;
        request.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
        session.startTask(request, recordInto(completed));
        ASSERT_TRUE(completed.waitFor(1));
    }
    EXPECT_EQ(completed.values().at(0).result.statusCode, 200);
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].target, "/analytics/event");
    EXPECT_EQ(requests[0].body, body);
    EXPECT_EQ(requests[0].header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(requests[0].header("Content-Length"), "18");
}

TEST_F(CurlHttpSessionTest, SequentialRequestsShareOneConnectionUnlessReuseIsOff) {
    for (const bool reuse : {true, false}) {
        CurlHttpSession::Options options = trustingServer();
        options.reuseConnections = reuse;
        Recorder<Completed> done;
        CurlHttpSession session(options);
        session.startTask(get("/one"), recordInto(done));
        ASSERT_TRUE(done.waitFor(1));
        session.startTask(get("/two"), recordInto(done));
        ASSERT_TRUE(done.waitFor(2));
    }
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].remotePort, requests[1].remotePort);
    EXPECT_NE(requests[2].remotePort, requests[3].remotePort);
}

TEST_F(CurlHttpSessionTest, ABodyOverTheCapEndsWithNoBody) {
    server.setHandler([](const TestHttpsServer::Request& request) {
        TestHttpsServer::Reply reply;
        reply.fillerBytes = request.target == "/at-cap" ? 100'000 : 100'001;
        return reply;
    });
    CurlHttpSession::Options options = trustingServer();
    options.maxBodyBytes = 100'000;
    {
        CurlHttpSession session(options);
        session.startTask(get("/at-cap"), recordInto(completed));
        ASSERT_TRUE(completed.waitFor(1));
        session.startTask(get("/over-cap"), recordInto(completed));
        ASSERT_TRUE(completed.waitFor(2));
    }
    const auto all = completed.values();
    ASSERT_TRUE(all[0].result.body);
    EXPECT_EQ(all[0].result.body->size(), 100'000u);
    EXPECT_EQ(all[1].result.body, std::nullopt);
    EXPECT_EQ(all[1].result.error, "response body exceeds 100000 bytes");
}

TEST_F(CurlHttpSessionTest, CancelFromAnyThreadEndsTheTaskOnTheWorker) {
    hangRequests();
    {
        CurlHttpSession session(trustingServer());
        const auto task = session.startTask(get("/hangs"), recordInto(completed));
        ASSERT_TRUE(arrived.waitFor(1));
        std::thread canceller([&] { task->cancel(); });
        const auto cancellerId = canceller.get_id();
        canceller.join();
        ASSERT_TRUE(completed.waitFor(1));
        task->cancel();
        EXPECT_NE(completed.values().at(0).thread, cancellerId);
    }
    // The session is gone, so no completion can still be on its way.
    const auto all = completed.values();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].result.body, std::nullopt);
    EXPECT_EQ(all[0].result.error, "cancelled");
    EXPECT_NE(all[0].thread, std::this_thread::get_id());
}

TEST_F(CurlHttpSessionTest, CancellingAFinishedTaskHasNoEffect) {
    {
        CurlHttpSession session(trustingServer());
        const auto task = session.startTask(get("/quick"), recordInto(completed));
        ASSERT_TRUE(completed.waitFor(1));
        task->cancel();
    }
    const auto all = completed.values();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].result.body, "");
}

// A translation keeps its task to cancel it, and its completion holds the translation: were the
// completion kept after it ran, the two would keep each other alive for good.
TEST_F(CurlHttpSessionTest, ACompletionIsLetGoOnceItHasRunThoughItsTaskIsKept) {
    auto caller = std::make_shared<int>(0);
    const std::weak_ptr<int> callerLeft = caller;
    std::shared_ptr<HttpTask> task;
    {
        CurlHttpSession session(trustingServer());
        task = session.startTask(get("/quick"),
                                 [caller = std::move(caller), record = recordInto(completed)](
                                     HttpResult result) { record(std::move(result)); });
        ASSERT_TRUE(completed.waitFor(1));
    }
    EXPECT_TRUE(callerLeft.expired());
}

TEST_F(CurlHttpSessionTest, CancellingAFinishedTaskWakesNobody) {
    CurlHttpSession session(trustingServer());
    const auto task = session.startTask(get("/quick"), recordInto(completed));
    ASSERT_TRUE(completed.waitFor(1));
    const long worker = completed.values().at(0).threadId;
    const long before = switchesOnceAsleep(worker);
    task->cancel();
    task->cancel();
    // Long enough for a woken worker to have run and gone back to sleep many times over.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(voluntarySwitches(worker), before);
    EXPECT_EQ(completed.values().size(), 1u);
}

TEST_F(CurlHttpSessionTest, TheDestructorCompletesWhatStillRuns) {
    hangRequests();
    std::shared_ptr<HttpTask> task;
    {
        CurlHttpSession session(trustingServer());
        task = session.startTask(get("/hangs"), recordInto(completed));
        ASSERT_TRUE(arrived.waitFor(1));
    }
    task->cancel();
    const auto all = completed.values();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].result.body, std::nullopt);
}

TEST_F(CurlHttpSessionTest, ATimeOutEndsWithNoBody) {
    hangRequests();
    {
        CurlHttpSession session(trustingServer());
        HttpRequest request = get("/hangs");
        request.timeoutSeconds = 0.3;
        session.startTask(request, recordInto(completed));
        ASSERT_TRUE(completed.waitFor(1));
    }
    const auto result = completed.values().at(0).result;
    EXPECT_EQ(result.body, std::nullopt);
    EXPECT_NE(result.error.find("timed out"), std::string::npos) << result.error;
}

TEST_F(CurlHttpSessionTest, WithoutABundleOnlyTheSystemsAuthoritiesAreTrusted) {
    {
        CurlHttpSession session;
        session.startTask(get("/untrusted"), recordInto(completed));
        ASSERT_TRUE(completed.waitFor(1));
    }
    EXPECT_EQ(completed.values().at(0).result.body, std::nullopt);
    EXPECT_NE(completed.values().at(0).result.error, "");
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(CurlHttpSessionTest, NewConnectionsReadTheAuthoritiesOnceAndResumeTheTlsSession) {
    FileOpenCounter serverBundle(server.caBundlePath());
    // Whether the system's bundle is read at all depends on how curl finds the system's
    // authorities; read for every connection, it is what a new connection used to cost most.
    const auto systemBundle = systemCaBundle();
    std::optional<FileOpenCounter> systemBundleOpens;
    if (systemBundle) {
        systemBundleOpens.emplace(*systemBundle);
    }
    int systemOpens = 0;
    const auto serverOpens = [&] {
        systemOpens += systemBundleOpens ? systemBundleOpens->opensSinceLastCall() : 0;
        return serverBundle.opensSinceLastCall();
    };
    CurlHttpSession::Options options = trustingServer();
    options.reuseConnections = false;
    CurlHttpSession session(options);
    EXPECT_EQ(serverOpens(), 0) << "nothing is read before the first connection";
    session.startTask(get("/first"), recordInto(completed));
    ASSERT_TRUE(completed.waitFor(1));
    EXPECT_EQ(serverOpens(), 1);
    session.startTask(get("/second"), recordInto(completed));
    ASSERT_TRUE(completed.waitFor(2));
    EXPECT_EQ(serverOpens(), 0);
    EXPECT_LE(systemOpens, 1);

    EXPECT_EQ(completed.values().at(1).result.statusCode, 200);
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_NE(requests[0].remotePort, requests[1].remotePort);
    EXPECT_EQ(server.resumedHandshakes(), 1);
}

TEST_F(CurlHttpSessionTest, ABundleThatCannotBeReadFailsEveryRequest) {
    TemporaryDirectory directory;
    const auto notPem = directory.path() / "not-pem.pem";
    std::ofstream(notPem) << "not a certificate\n";
    for (const auto& bundle : {directory.path() / "missing.pem", notPem}) {
        Recorder<Completed> done;
        {
            CurlHttpSession::Options options;
            options.caBundlePath = bundle.string();
            CurlHttpSession session(options);
            session.startTask(get("/first"), recordInto(done));
            ASSERT_TRUE(done.waitFor(1));
            session.startTask(get("/second"), recordInto(done));
            ASSERT_TRUE(done.waitFor(2));
        }
        for (const auto& each : done.values()) {
            EXPECT_EQ(each.result.body, std::nullopt) << bundle;
            EXPECT_NE(each.result.error, "") << bundle;
        }
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(CurlHttpSessionTest, AReusedHandleKeepsNothingOfTheRequestBefore) {
    {
        CurlHttpSession session(trustingServer());
        HttpRequest put = get("/put");
        put.method = "PUT";
        put.body = "first body";
        put.headers = {{"X-First-Only", "yes"}};
        session.startTask(put, recordInto(completed));
        ASSERT_TRUE(completed.waitFor(1));
        session.startTask(get("/get"), recordInto(completed));
        ASSERT_TRUE(completed.waitFor(2));
    }
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "PUT");
    EXPECT_EQ(requests[0].body, "first body");
    EXPECT_EQ(requests[1].method, "GET");
    EXPECT_EQ(requests[1].body, "");
    EXPECT_EQ(requests[1].header("X-First-Only"), "");
    EXPECT_EQ(requests[1].header("Content-Length"), "");
}

TEST_F(CurlHttpSessionTest, MoreRequestsAtOnceThanHandlesKeptAllComplete) {
    server.setHandler([](const TestHttpsServer::Request& request) {
        return TestHttpsServer::Reply{200, "text/plain", request.target, 0, false};
    });
    constexpr int rounds = 2;
    // More than the session keeps idle, and no more than the test server's listen queue holds:
    // a connection dropped there is tried again only a second later.
    constexpr int atOnce = 5;
    {
        CurlHttpSession session(trustingServer());
        for (int round = 0; round < rounds; ++round) {
            for (int each = 0; each < atOnce; ++each) {
                session.startTask(get("/" + std::to_string(round * atOnce + each)),
                                  recordInto(completed));
            }
            ASSERT_TRUE(completed.waitFor(std::size_t((round + 1) * atOnce)));
        }
    }
    std::multiset<std::string> bodies;
    for (const auto& each : completed.values()) {
        ASSERT_TRUE(each.result.body) << each.result.error;
        bodies.insert(*each.result.body);
    }
    std::multiset<std::string> expected;
    for (int each = 0; each < rounds * atOnce; ++each) {
        expected.insert("/" + std::to_string(each));
    }
    EXPECT_EQ(bodies, expected);
}

TEST_F(CurlHttpSessionTest, FollowsUpToFiveHttpsRedirects) {
    struct Case {
        int redirects;
        bool arrives;
    };
    for (const auto [redirects, arrives] : {Case{1, true}, Case{5, true}, Case{6, false}}) {
        redirectChain("https://" + server.host(), redirects);
        const auto before = server.requests().size();
        Recorder<Completed> done;
        {
            CurlHttpSession session(trustingServer());
            HttpRequest request = get("/hop/0");
            request.headers = {{"User-Agent", "velquin-test/1"}};
            session.startTask(request, recordInto(done));
            ASSERT_TRUE(done.waitFor(1));
        }
        const auto result = done.values().at(0).result;
        const auto requests = server.requests();
        if (arrives) {
            EXPECT_EQ(result.body, "arrived") << redirects;
            EXPECT_EQ(result.statusCode, 200);
            ASSERT_EQ(requests.size() - before, std::size_t(redirects + 1));
            EXPECT_EQ(requests.back().target, "/hop/" + std::to_string(redirects));
            EXPECT_EQ(requests.back().header("User-Agent"), "velquin-test/1");
        } else {
            EXPECT_EQ(result.body, std::nullopt) << redirects;
            EXPECT_NE(result.error, "");
            // The sixth redirect is not followed.
            EXPECT_EQ(requests.size() - before, 6u);
        }
    }
}

TEST_F(CurlHttpSessionTest, ARedirectToPlainHttpFailsTheRequest) {
    redirectChain("http://" + server.host(), 1);
    {
        CurlHttpSession session(trustingServer());
        session.startTask(get("/hop/0"), recordInto(completed));
        ASSERT_TRUE(completed.waitFor(1));
    }
    const auto result = completed.values().at(0).result;
    EXPECT_EQ(result.body, std::nullopt);
    // Refused before connecting: the server speaks only TLS, so a plain request sent there
    // would fail too, but with another error.
    EXPECT_NE(result.error.find("\"http\" not supported"), std::string::npos) << result.error;
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(CurlHttpSessionTest, CompletionsMayStartTheNextTask) {
    {
        CurlHttpSession session(trustingServer());
        session.startTask(get("/first"), [&](HttpResult) {
            session.startTask(get("/second"), recordInto(completed));
        });
        ASSERT_TRUE(completed.waitFor(1));
    }
    EXPECT_EQ(completed.values().at(0).result.body, "");
    EXPECT_EQ(server.requests().size(), 2u);
}

} // namespace
} // namespace velquin
