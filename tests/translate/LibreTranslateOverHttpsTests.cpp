#include "RecordedTranslation.h"
#include "backends/sim/SimLog.h"
#include "platform/services/CurlHttpSession.h"
#include "support/TestHttpsServer.h"
#include "translate/LibreTranslateEngine.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace velquin {
namespace {

constexpr char apiKey[] = "k3y-not-for-logs";

class LibreTranslateOverHttpsTest : public ::testing::Test {
protected:
    // One translation through a fresh session, which is gone when this returns.
    RecordedTranslation translate(const std::u16string& text, const std::string& target,
                                  const std::string& key = apiKey) {
        Recorder<RecordedTranslation> outcomes;
        {
            CurlHttpSession::Options options;
            options.caBundlePath = server.caBundlePath();
            CurlHttpSession session(options);
            LibreTranslateEngine engine(session, log, "https://" + server.host() + "/", key);
            engine.translateText(text, target, recordInto(outcomes));
            EXPECT_TRUE(outcomes.waitFor(1));
        }
        const auto all = outcomes.values();
        EXPECT_EQ(all.size(), 1u);
        return all.empty() ? RecordedTranslation{} : all[0];
    }

    TestHttpsServer server;
    SimLog log;
};

TEST_F(LibreTranslateOverHttpsTest, PostsTheTextAndReadsTheTranslation) {
    server.replyWith({200, "application/json",
                      R"({"detectedLanguage":{"confidence":92,"language":"en"},)"
                      R"("translatedText":"Hola, \"mundo\" \u00e9"})",
                      0, false});

    const auto outcome = translate(u"Hello, \"world\" \u00e9", "zh-TW");
    EXPECT_TRUE(outcome.success);
    EXPECT_EQ(outcome.text, u"Hola, \"mundo\" \u00e9");
    EXPECT_EQ(outcome.sourceLanguage, u"en");
    EXPECT_EQ(outcome.error, u"");

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].target, "/translate");
    EXPECT_EQ(requests[0].header("Content-Type"), "application/json");
    const auto body = nlohmann::json::parse(requests[0].body);
    EXPECT_EQ(body, nlohmann::json({{"q", "Hello, \"world\" \u00e9"},
                                    {"source", "auto"},
                                    {"target", "zt"},
                                    {"format", "text"},
                                    {"api_key", apiKey}}));
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.find(apiKey), std::string::npos) << line;
    }
}

TEST_F(LibreTranslateOverHttpsTest, WithoutAKeyTheBodyCarriesNone) {
    server.replyWith({200, "application/json", R"({"translatedText":"Hallo"})", 0, false});
    const auto outcome = translate(u"Hello", "de", "");
    EXPECT_TRUE(outcome.success);
    EXPECT_EQ(outcome.sourceLanguage, std::nullopt);
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_FALSE(nlohmann::json::parse(requests[0].body).contains("api_key"));
}

TEST_F(LibreTranslateOverHttpsTest, ErrorRepliesFailWithTheServersReasonLogged) {
    const struct {
        TestHttpsServer::Reply reply;
        std::string logged;
    } cases[] = {
        {{400, "application/json", R"({"error":"Invalid request: missing q parameter"})", 0, false},
         "LibreTranslate refused the request (HTTP status 400): Invalid request: missing q "
         "parameter"},
        {{403, "application/json", R"({"error":"Invalid API key"})", 0, false},
         "LibreTranslate refused the request (HTTP status 403): Invalid API key"},
        {{429, "application/json", R"({"error":"Too many request limits violations"})", 0, false},
         "LibreTranslate refused the request (HTTP status 429): Too many request limits "
         "violations"},
        {{500, "text/html", "<html>Internal Server Error</html>", 0, false},
         "LibreTranslate: the reply (HTTP status 500) is not a JSON object: <html>Internal "
         "Server Error</html>"},
        {{200, "application/json", R"({"translatedText":7})", 0, false},
         "LibreTranslate refused the request (HTTP status 200): no translatedText in the reply"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.logged);
        server.replyWith(each.reply);
        const auto outcome = translate(u"Hello", "de");
        EXPECT_FALSE(outcome.success);
        EXPECT_EQ(outcome.text, u"");
        EXPECT_EQ(outcome.sourceLanguage, std::nullopt);
        EXPECT_EQ(outcome.error, u"Unable to translate text.");
        EXPECT_TRUE(log.contains(each.logged));
    }
}

TEST_F(LibreTranslateOverHttpsTest, CancellingAHangingRequestReportsNoData) {
    TestHttpsServer::Reply hangs;
    hangs.neverFinishes = true;
    server.replyWith(hangs);
    Recorder<RecordedTranslation> outcomes;
    {
        CurlHttpSession::Options options;
        options.caBundlePath = server.caBundlePath();
        CurlHttpSession session(options);
        LibreTranslateEngine engine(session, log, "https://" + server.host(), "");
        engine.translateText(u"Hello", "de", recordInto(outcomes));
        engine.cancelCurrentTranslationRequestIfAny();
        ASSERT_TRUE(outcomes.waitFor(1));
    }
    const auto all = outcomes.values();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].error, u"NSURLResponse's data is nil");
}

TEST_F(LibreTranslateOverHttpsTest, AnAddressThatIsNotValidFailsAtOnce) {
    SimLog engineLog;
    CurlHttpSession session(CurlHttpSession::Options{});
    LibreTranslateEngine engine(session, engineLog, "not a url", "");
    Recorder<RecordedTranslation> outcomes;
    engine.translateText(u"Hello", "de", recordInto(outcomes));
    const auto all = outcomes.values();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].error, u"Unable to translate text.");
    EXPECT_EQ(all[0].thread, std::this_thread::get_id());
    EXPECT_TRUE(server.requests().empty());
}

} // namespace
} // namespace velquin
