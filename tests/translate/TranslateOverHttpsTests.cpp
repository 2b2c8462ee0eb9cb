#include "RecordedTranslation.h"
#include "backends/sim/SimLog.h"
#include "platform/services/CurlHttpSession.h"
#include "support/TestHttpsServer.h"
#include "translate/GoogleTranslateByURL.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace velquin {
namespace {

constexpr char16_t noData[] = u"NSURLResponse's data is nil";
constexpr char16_t unable[] = u"Unable to translate text.";

// A port on 127.0.0.1 that is held but not listened on, so connecting to it is refused.
class RefusingPort {
public:
    RefusingPort()
        : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
            ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            port_ = ntohs(address.sin_port);
        }
    }
    ~RefusingPort() { ::close(socket_); }
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    int port() const { return port_; }

private:
    int socket_;
    int port_ = 0;
};

class TranslateOverHttpsTest : public ::testing::Test {
protected:
    // One translation of "Hello" into German through a fresh session, which is gone when this
    // returns: whatever it reports has been reported.
    RecordedTranslation
    translateWith(const CurlHttpSession::Options& options, const std::string& host,
                  double timeoutSeconds = GoogleTranslateByURL::defaultTimeoutSeconds) {
        Recorder<RecordedTranslation> outcomes;
        {
            CurlHttpSession session(options);
            GoogleTranslateByURL client(session, log, host, "gtx", {}, timeoutSeconds);
            client.translateText(u"Hello", "de", recordInto(outcomes));
            EXPECT_TRUE(outcomes.waitFor(1));
        }
        const auto all = outcomes.values();
        EXPECT_EQ(all.size(), 1u);
        if (all.empty()) {
            return {};
        }
        EXPECT_NE(all[0].thread, std::this_thread::get_id());
        return all[0];
    }
    RecordedTranslation translate() { return translateWith(trustingServer(), server.host()); }
    CurlHttpSession::Options trustingServer() const {
        CurlHttpSession::Options options;
        options.caBundlePath = server.caBundlePath();
        return options;
    }

    TestHttpsServer server;
    SimLog log;
};

TEST_F(TranslateOverHttpsTest, TranslatesThroughTheEndpoint) {
    server.replyWith({200, "application/json; charset=UTF-8",
                      R"([[["Hallo","Hello",null,null,10]],null,"en"])", 0, false});

    const auto outcome = translate();
    EXPECT_TRUE(outcome.success);
    EXPECT_EQ(outcome.text, u"Hallo");
    EXPECT_EQ(outcome.sourceLanguage, u"en");
    EXPECT_EQ(outcome.error, u"");
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].target, "/translate_a/single?client=gtx&sl=auto&tl=de&dt=t&q=Hello");
    EXPECT_EQ(requests[0].header("User-Agent"),
              "Mozilla/5.0 (iPhone; CPU iPhone OS 6_0 like Mac OS X) AppleWebKit/536.26 (KHTML, "
              "like Gecko) Version/6.0 Mobile/10A5376e Safari/8536.25");
}

TEST_F(TranslateOverHttpsTest, RepliesWithoutATranslationFail) {
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    const struct {
        const char* name;
        TestHttpsServer::Reply reply;
        std::u16string error;
    } cases[] = {
        {"unusual traffic page",
         {429, "text/html", "<html><body>Our systems have detected unusual traffic</body></html>",
          0, false},
         unable},
        {"empty 503", {503, "text/html", "", 0, false}, unable},
        {"truncated JSON", {200, "application/json", R"([[["Hallo","Hel)", 0, false}, unable},
        {"100 000 nested arrays", {200, "application/json", deep, 0, false}, unable},
        {"invalid UTF-8",
         {200, "application/json", "[[[\"Hallo\xC3\",\"Hello\",null,null,1]]]", 0, false},
         u"responseDataString is nil. Couldn't build string from returned by the server NSData"},
        {"50 MB body", {200, "application/json", "", 50'000'000, false}, noData},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        server.replyWith(each.reply);
        const auto outcome = translateWith(trustingServer(), server.host());
        EXPECT_FALSE(outcome.success);
        EXPECT_EQ(outcome.text, u"");
        EXPECT_EQ(outcome.sourceLanguage, std::nullopt);
        EXPECT_EQ(outcome.error, each.error);
    }
}

// A short time-out in place of the real one, whose four seconds it would otherwise wait.
TEST_F(TranslateOverHttpsTest, AReplyThatNeverFinishesTimesOut) {
    TestHttpsServer::Reply hangs;
    hangs.neverFinishes = true;
    server.replyWith(hangs);
    EXPECT_EQ(translateWith(trustingServer(), server.host(), 0.3).error, noData);
}

TEST_F(TranslateOverHttpsTest, ARefusedConnectionReportsNoData) {
    RefusingPort refusing;
    ASSERT_NE(refusing.port(), 0);
    const auto outcome =
        translateWith(trustingServer(), "127.0.0.1:" + std::to_string(refusing.port()));
    EXPECT_EQ(outcome.error, noData);
}

TEST_F(TranslateOverHttpsTest, AServerTheBundleDoesNotVouchForReportsNoData) {
    TemporaryDirectory directory;
    CurlHttpSession::Options unrelated;
    unrelated.caBundlePath = (directory.path() / "unrelated.pem").string();
    TestCertificateAuthority("Unrelated Authority").writeCertificatePem(unrelated.caBundlePath);

    EXPECT_EQ(translateWith(unrelated, server.host()).error, noData);
    EXPECT_TRUE(server.requests().empty());
}

// The service's answer to refused automated queries: an HTML page with status 429.
TestHttpsServer::Reply automatedQueriesPage() {
    return {429, "text/html",
            "<html><head><meta http-equiv=\"content-type\" content=\"text/html; "
            "charset=utf-8\"><title>https://translate.googleapis.com/translate_a/single</title>"
            "</head><body><div>Sorry...</div><div>We're sorry but your computer or network may "
            "be sending automated queries. To protect our users, we can't process your request "
            "right now.</div></body></html>",
            0, false};
}

TEST_F(TranslateOverHttpsTest, ARefusedClientIsRetriedWithTheNextOne) {
    server.setHandler([](const TestHttpsServer::Request& request) {
        if (request.target.find("client=gtx&") != std::string::npos) {
            return automatedQueriesPage();
        }
        return TestHttpsServer::Reply{200, "application/json; charset=UTF-8",
                                      R"([[["Hallo","Hello",null,null,10]],null,"en"])", 0, false};
    });
    Recorder<RecordedTranslation> outcomes;
    {
        CurlHttpSession session(trustingServer());
        GoogleTranslateByURL client(session, log, server.host(), "gtx", {"dict-chrome-ex"});
        client.translateText(u"Hello", "de", recordInto(outcomes));
        ASSERT_TRUE(outcomes.waitFor(1));
        client.translateText(u"Hello", "de", recordInto(outcomes));
        ASSERT_TRUE(outcomes.waitFor(2));
    }
    const auto all = outcomes.values();
    ASSERT_EQ(all.size(), 2u);
    for (const auto& outcome : all) {
        EXPECT_TRUE(outcome.success);
        EXPECT_EQ(outcome.text, u"Hallo");
        EXPECT_EQ(outcome.sourceLanguage, u"en");
    }
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].target, "/translate_a/single?client=gtx&sl=auto&tl=de&dt=t&q=Hello");
    EXPECT_EQ(requests[1].target,
              "/translate_a/single?client=dict-chrome-ex&sl=auto&tl=de&dt=t&q=Hello");
    // The second translation goes straight to the client that answered.
    EXPECT_EQ(requests[2].target, requests[1].target);
    EXPECT_TRUE(log.contains("The translation service refused client gtx (HTTP status 429); "
                             "retrying with client dict-chrome-ex"));
}

TEST_F(TranslateOverHttpsTest, EveryClientRefusedFailsAsBefore) {
    server.replyWith(automatedQueriesPage());
    Recorder<RecordedTranslation> outcomes;
    {
        CurlHttpSession session(trustingServer());
        GoogleTranslateByURL client(session, log, server.host(), "gtx", {"dict-chrome-ex"});
        client.translateText(u"Hello", "de", recordInto(outcomes));
        ASSERT_TRUE(outcomes.waitFor(1));
    }
    const auto all = outcomes.values();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].error, unable);
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(TranslateOverHttpsTest, CancellingDuringTheRetryReportsNoDataOnce) {
    server.setHandler([](const TestHttpsServer::Request& request) {
        if (request.target.find("client=gtx&") != std::string::npos) {
            return automatedQueriesPage();
        }
        TestHttpsServer::Reply hangs;
        hangs.neverFinishes = true;
        return hangs;
    });
    Recorder<RecordedTranslation> outcomes;
    {
        CurlHttpSession session(trustingServer());
        GoogleTranslateByURL client(session, log, server.host(), "gtx", {"dict-chrome-ex"});
        client.translateText(u"Hello", "de", recordInto(outcomes));
        for (int i = 0; i < 400 && server.requests().size() < 2; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_EQ(server.requests().size(), 2u);
        client.cancelCurrentTranslationRequestIfAny();
        ASSERT_TRUE(outcomes.waitFor(1));
    }
    const auto all = outcomes.values();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_FALSE(all[0].success);
    EXPECT_EQ(all[0].error, noData);
}

} // namespace
} // namespace velquin
