#include "RecordedTranslation.h"
#include "backends/sim/SimHttpSession.h"
#include "backends/sim/SimLog.h"
#include "translate/GoogleTranslateByURL.h"

#include <gtest/gtest.h>

namespace velquin {
namespace {

constexpr char helloReply[] = R"([[["Hallo","Hello",null,null,10]],null,"en"])";
constexpr char16_t noData[] = u"NSURLResponse's data is nil";

class GoogleTranslateByURLTest : public ::testing::Test {
protected:
    void translate(const std::u16string& text = u"Hello", const std::string& target = "de") {
        client.translateText(text, target, recordInto(outcomes));
    }
    RecordedTranslation onlyOutcome() const {
        const auto all = outcomes.values();
        EXPECT_EQ(all.size(), 1u);
        return all.empty() ? RecordedTranslation{} : all.front();
    }

    SimHttpSession http;
    SimLog log;
    GoogleTranslateByURL client{http, log, "translate.example", "webapp"};
    Recorder<RecordedTranslation> outcomes;
};

TEST_F(GoogleTranslateByURLTest, SendsOneGetWithTheAddressHeaderAndTimeout) {
    translate(u"a b&c \u00E9", "zh-TW");

    ASSERT_EQ(http.requestCount(), 1u);
    const HttpRequest request = http.request(0);
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.url, "https://translate.example/translate_a/"
                           "single?client=webapp&sl=auto&tl=zh-TW&dt=t&q=a+b%26c+%C3%A9");
    const std::vector<std::pair<std::string, std::string>> headers = {
        {"User-Agent", "Mozilla/5.0 (iPhone; CPU iPhone OS 6_0 like Mac OS X) AppleWebKit/536.26 "
                       "(KHTML, like Gecko) Version/6.0 Mobile/10A5376e Safari/8536.25"}};
    EXPECT_EQ(request.headers, headers);
    EXPECT_EQ(request.timeoutSeconds, 4.0);
    EXPECT_EQ(request.body, "");
    EXPECT_TRUE(outcomes.values().empty());
    EXPECT_TRUE(log.contains("translateText: a b&c \u00E9, into language: zh-TW"));
}

TEST_F(GoogleTranslateByURLTest, ReportsTheParsedReply) {
    translate();
    http.respondWithBody(0, helloReply);

    const auto outcome = onlyOutcome();
    EXPECT_TRUE(outcome.success);
    EXPECT_EQ(outcome.text, u"Hallo");
    EXPECT_EQ(outcome.sourceLanguage, u"en");
    EXPECT_EQ(outcome.error, u"");
    EXPECT_TRUE(log.contains(helloReply));
}

TEST_F(GoogleTranslateByURLTest, ReportsEachKindOfFailedReply) {
    const std::u16string notUtf8 =
        u"responseDataString is nil. Couldn't build string from returned by the server NSData";
    const std::u16string unable = u"Unable to translate text.";
    const struct {
        HttpResult result;
        std::u16string error;
        std::string logged;
    } cases[] = {
        {{std::nullopt, 0, "Could not resolve host"},
         noData,
         "data is nil :(. Response: none, error: Could not resolve host"},
        {{std::nullopt, 200, "Timeout was reached"},
         noData,
         "data is nil :(. Response: HTTP status 200, error: Timeout was reached"},
        {{"[\"\xFF\"]", 200, {}}, notUtf8, "responseDataString is nil"},
        {{"", 503, {}}, unable, ""},
        {{"[]", 200, {}}, unable, "[]"},
        {{"{}", 200, {}}, unable, "{}"},
        {{"\"Hallo\"", 200, {}}, unable, "\"Hallo\""},
        {{R"([[["Hallo","Hello",null,null,10,null]],null,"en"])", 200, {}}, unable, ""},
    };
    for (const auto& each : cases) {
        SimHttpSession session;
        SimLog caseLog;
        GoogleTranslateByURL caseClient(session, caseLog, "translate.example", "gtx");
        Recorder<RecordedTranslation> caseOutcomes;
        caseClient.translateText(u"Hello", "de", recordInto(caseOutcomes));
        session.respond(0, each.result);

        const auto all = caseOutcomes.values();
        ASSERT_EQ(all.size(), 1u);
        EXPECT_FALSE(all[0].success);
        EXPECT_EQ(all[0].text, u"");
        EXPECT_EQ(all[0].sourceLanguage, std::nullopt);
        EXPECT_EQ(all[0].error, each.error);
        if (each.error == unable) {
            EXPECT_EQ(caseLog.lines().back(),
                      "parseGoogleJSONResponseIntoReadableString returned nil. Looks like this is "
                      "a malformed JSON or not JSON at all? Here's the printout of the "
                      "responseDataString that we tried to parse: " +
                          *each.result.body);
        }
        if (!each.logged.empty()) {
            EXPECT_TRUE(caseLog.contains(each.logged)) << each.logged;
        }
    }
}

TEST_F(GoogleTranslateByURLTest, AnAddressThatIsNotAUriFailsBeforeReturning) {
    for (const char* target : {"d|e", "de fr", "de\n", "d\xC3\xA9", "d%e", "d\"e"}) {
        SimLog caseLog;
        GoogleTranslateByURL caseClient(http, caseLog, "translate.example", "gtx");
        Recorder<RecordedTranslation> caseOutcomes;
        caseClient.translateText(u"Hello", target, recordInto(caseOutcomes));

        const auto all = caseOutcomes.values();
        ASSERT_EQ(all.size(), 1u) << target;
        EXPECT_FALSE(all[0].success);
        EXPECT_EQ(all[0].text, u"");
        EXPECT_EQ(all[0].sourceLanguage, std::nullopt);
        EXPECT_EQ(all[0].error, u"NSURL is nil. Malformed textToTranslate or targetLang?");
        EXPECT_EQ(all[0].thread, std::this_thread::get_id());
        EXPECT_EQ(caseLog.lines().back(), "in method translateText: formed url is nil. Malformed "
                                          "textToTranslate or targetLang?");
    }
    EXPECT_EQ(http.requestCount(), 0u);
}

TEST_F(GoogleTranslateByURLTest, AnInvalidHostSettingFailsTheSameWay) {
    GoogleTranslateByURL badHost(http, log, "translate example", "gtx");
    badHost.translateText(u"Hello", "de", recordInto(outcomes));
    EXPECT_EQ(onlyOutcome().error, u"NSURL is nil. Malformed textToTranslate or targetLang?");
    EXPECT_EQ(http.requestCount(), 0u);
}

TEST_F(GoogleTranslateByURLTest, CancellingARunningRequestReportsNoData) {
    translate();
    client.cancelCurrentTranslationRequestIfAny();

    EXPECT_TRUE(http.wasCancelled(0));
    const auto outcome = onlyOutcome();
    EXPECT_FALSE(outcome.success);
    EXPECT_EQ(outcome.error, noData);
}

TEST_F(GoogleTranslateByURLTest, CancellingAfterTheReplyChangesNothing) {
    translate();
    http.respondWithBody(0, helloReply);
    client.cancelCurrentTranslationRequestIfAny();
    client.cancelCurrentTranslationRequestIfAny();

    EXPECT_FALSE(http.wasCancelled(0));
    EXPECT_TRUE(onlyOutcome().success);
}

TEST_F(GoogleTranslateByURLTest, ANewRequestCancelsTheRunningOne) {
    translate(u"first");
    translate(u"second");

    ASSERT_EQ(http.requestCount(), 2u);
    EXPECT_TRUE(http.wasCancelled(0));
    EXPECT_TRUE(http.isRunning(1));
    http.respondWithBody(1, helloReply);

    const auto all = outcomes.values();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].error, noData);
    EXPECT_TRUE(all[1].success);
    EXPECT_EQ(all[1].text, u"Hallo");
}

class ClientFallbackTest : public ::testing::Test {
protected:
    static HttpResult refusal(long status) {
        return {"<html><head><title>Sorry...</title></head><body>Our systems have detected "
                "unusual traffic from your computer network. This page checks to see if it's "
                "really you sending the requests, and not a robot.</body></html>",
                status,
                {}};
    }

    SimHttpSession http;
    SimLog log;
    GoogleTranslateByURL client{http, log, "translate.example", "gtx", {"dict-chrome-ex"}};
    Recorder<RecordedTranslation> outcomes;
};

TEST_F(ClientFallbackTest, ARefusedClientIsRetriedAtOnceAndTheAnsweringOneKept) {
    for (const long status : {429L, 403L}) {
        SCOPED_TRACE(status);
        SimHttpSession session;
        SimLog caseLog;
        GoogleTranslateByURL caseClient(session, caseLog, "translate.example", "gtx",
                                        {"dict-chrome-ex", "other"});
        Recorder<RecordedTranslation> caseOutcomes;
        caseClient.translateText(u"Hello", "de", recordInto(caseOutcomes));
        session.respond(0, refusal(status));

        ASSERT_EQ(session.requestCount(), 2u);
        EXPECT_TRUE(caseOutcomes.values().empty());
        const auto retry = session.request(1);
        EXPECT_EQ(retry.url, "https://translate.example/translate_a/"
                             "single?client=dict-chrome-ex&sl=auto&tl=de&dt=t&q=Hello");
        EXPECT_EQ(retry.timeoutSeconds, 4.0);
        EXPECT_EQ(retry.headers, session.request(0).headers);
        EXPECT_TRUE(caseLog.contains("The translation service refused client gtx (HTTP status " +
                                     std::to_string(status) +
                                     "); retrying with client dict-chrome-ex"));
        session.respondWithBody(1, helloReply);

        const auto all = caseOutcomes.values();
        ASSERT_EQ(all.size(), 1u);
        EXPECT_TRUE(all[0].success);
        EXPECT_EQ(all[0].text, u"Hallo");
        EXPECT_EQ(all[0].sourceLanguage, u"en");

        // The client that answered goes first from now on; the refused one is still tried after
        // it.
        caseClient.translateText(u"Hello", "de", recordInto(caseOutcomes));
        ASSERT_EQ(session.requestCount(), 3u);
        EXPECT_NE(session.request(2).url.find("client=dict-chrome-ex&"), std::string::npos);
        session.respond(2, refusal(status));
        ASSERT_EQ(session.requestCount(), 4u);
        EXPECT_NE(session.request(3).url.find("client=gtx&"), std::string::npos);
    }
}

TEST_F(ClientFallbackTest, EveryClientRefusedEndsInOneFailure) {
    client.translateText(u"Hello", "de", recordInto(outcomes));
    http.respond(0, refusal(429));
    http.respond(1, refusal(429));

    EXPECT_EQ(http.requestCount(), 2u);
    const auto all = outcomes.values();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_FALSE(all[0].success);
    EXPECT_EQ(all[0].error, u"Unable to translate text.");
    EXPECT_TRUE(log.contains(
        "The translation service refused client dict-chrome-ex (HTTP status 429); no other "
        "client to try"));
}

TEST_F(ClientFallbackTest, CancellingDuringTheRetryEndsTheRequestOnce) {
    client.translateText(u"Hello", "de", recordInto(outcomes));
    http.respond(0, refusal(429));
    ASSERT_TRUE(http.isRunning(1));
    client.cancelCurrentTranslationRequestIfAny();

    EXPECT_TRUE(http.wasCancelled(1));
    EXPECT_EQ(http.requestCount(), 2u);
    const auto all = outcomes.values();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_FALSE(all[0].success);
    EXPECT_EQ(all[0].error, noData);
}

TEST_F(ClientFallbackTest, OnlyRefusalsAreRetried) {
    const HttpResult notRefusals[] = {
        {std::nullopt, 0, "Could not resolve host"},
        {"", 503, {}},
        {"<html>Not Found</html>", 404, {}},
    };
    for (const auto& result : notRefusals) {
        SimHttpSession session;
        GoogleTranslateByURL caseClient(session, log, "translate.example", "gtx",
                                        {"dict-chrome-ex"});
        Recorder<RecordedTranslation> caseOutcomes;
        caseClient.translateText(u"Hello", "de", recordInto(caseOutcomes));
        session.respond(0, result);

        EXPECT_EQ(session.requestCount(), 1u) << result.statusCode;
        EXPECT_EQ(caseOutcomes.values().size(), 1u);
    }
}

} // namespace
} // namespace velquin
