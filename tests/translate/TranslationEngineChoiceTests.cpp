#include "RecordedTranslation.h"
#include "backends/sim/SimHttpSession.h"
#include "backends/sim/SimLog.h"
#include "translate/TranslationEngineChoice.h"

#include <gtest/gtest.h>

namespace velquin {
namespace {

constexpr char helloReply[] = R"([[["Hallo","Hello",null,null,10]],null,"en"])";
constexpr char libreReply[] =
    R"({"translatedText":"Hallo","detectedLanguage":{"confidence":90,"language":"en"}})";

class TranslationEngineChoiceTest : public ::testing::Test {
protected:
    std::unique_ptr<TranslationEngine> make() {
        return makeTranslationEngine(settings, {http, nullptr, log});
    }
    std::vector<RecordedTranslation> translateWith(TranslationEngine& engine) {
        engine.translateText(u"Hello", "de", recordInto(outcomes));
        return outcomes.values();
    }

    Settings settings;
    SimHttpSession http;
    SimLog log;
    Recorder<RecordedTranslation> outcomes;
};

TEST_F(TranslationEngineChoiceTest, TheSettingsPickTheEngine) {
    const struct {
        std::string engine;
        std::string url;
    } cases[] = {
        {"google", "https://translate.googleapis.com/translate_a/"
                   "single?client=gtx&sl=auto&tl=de&dt=t&q=Hello"},
        {"libretranslate", "https://lt.example/translate"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.engine);
        SimHttpSession session;
        SimLog caseLog;
        Settings caseSettings;
        caseSettings.translationEngine = each.engine;
        caseSettings.libreTranslateUrl = "https://lt.example/";
        const auto engine = makeTranslationEngine(caseSettings, {session, nullptr, caseLog});
        engine->translateText(u"Hello", "de", recordInto(outcomes));
        ASSERT_EQ(session.requestCount(), 1u);
        EXPECT_EQ(session.request(0).url, each.url);
    }
}

// Another engine in the place of the one chosen could send the text where the user did not want
// it: nothing is sent, and the translation fails.
TEST_F(TranslationEngineChoiceTest, AnEngineThatCannotBeUsedRefusesEveryTranslation) {
    const struct {
        std::string engine;
        std::string libreTranslateUrl;
        std::optional<std::string> unusableBecause;
        std::string logged;
    } cases[] = {
        {"deepl", "", std::nullopt,
         "Unknown translation engine \"deepl\" (known: google, apertium, libretranslate)"},
        // No way to run programs was given.
        {"apertium", "", std::nullopt, "The apertium engine cannot run programs here"},
        {"libretranslate", "", std::nullopt,
         "The libretranslate engine needs the setting libreTranslateUrl"},
        {"google", "", "Settings file s.json is not JSON",
         "translateText: nothing sent: Settings file s.json is not JSON"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.engine);
        SimHttpSession session;
        SimLog caseLog;
        Settings caseSettings;
        caseSettings.translationEngine = each.engine;
        caseSettings.libreTranslateUrl = each.libreTranslateUrl;
        caseSettings.unusableBecause = each.unusableBecause;
        Recorder<RecordedTranslation> caseOutcomes;
        const auto engine = makeTranslationEngine(caseSettings, {session, nullptr, caseLog});
        engine->translateText(u"Hello", "de", recordInto(caseOutcomes));
        EXPECT_EQ(session.requestCount(), 0u);
        ASSERT_EQ(caseOutcomes.values().size(), 1u);
        EXPECT_FALSE(caseOutcomes.values()[0].success);
        EXPECT_EQ(caseOutcomes.values()[0].error, u"Unable to translate text.");
        EXPECT_TRUE(caseLog.contains(each.logged));
    }
}

TEST_F(TranslationEngineChoiceTest, TheFallbackAnswersWhenTheChosenEngineFails) {
    settings.translationEngine = "libretranslate";
    settings.libreTranslateUrl = "https://lt.example";
    settings.fallbackEngine = "google";
    const auto engine = make();
    translateWith(*engine);
    http.respond(0, {R"({"error":"Invalid API key"})", 403, {}});

    ASSERT_EQ(http.requestCount(), 2u);
    EXPECT_NE(http.request(1).url.find("translate.googleapis.com"), std::string::npos);
    EXPECT_TRUE(outcomes.values().empty());
    EXPECT_TRUE(log.contains(
        "The libretranslate engine failed (Unable to translate text.); trying the google engine"));
    http.respondWithBody(1, helloReply);

    const auto all = outcomes.values();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_TRUE(all[0].success);
    EXPECT_EQ(all[0].text, u"Hallo");
    EXPECT_EQ(all[0].sourceLanguage, u"en");
}

TEST_F(TranslationEngineChoiceTest, TheFallbackIsTriedOnceAndNeverAfterACancellation) {
    settings.fallbackEngine = "libretranslate";
    settings.libreTranslateUrl = "https://lt.example";
    const auto engine = make();

    // Both fail: one completion, with the fallback's failure.
    translateWith(*engine);
    http.respond(0, {std::nullopt, 0, "Could not resolve host"});
    http.respond(1, {R"({"error":"Too many request limits violations"})", 429, {}});
    EXPECT_EQ(http.requestCount(), 2u);
    auto all = outcomes.values();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].error, u"Unable to translate text.");

    // Cancelled: the cancellation outcome, nothing else sent.
    translateWith(*engine);
    engine->cancelCurrentTranslationRequestIfAny();
    EXPECT_EQ(http.requestCount(), 3u);
    all = outcomes.values();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].error, u"NSURLResponse's data is nil");

    // Cancelled while the fallback translates: it is cancelled too.
    translateWith(*engine);
    http.respond(3, {"", 503, {}});
    ASSERT_EQ(http.requestCount(), 5u);
    engine->cancelCurrentTranslationRequestIfAny();
    EXPECT_TRUE(http.wasCancelled(4));
    all = outcomes.values();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[2].error, u"NSURLResponse's data is nil");

    // A success goes straight through.
    translateWith(*engine);
    http.respondWithBody(5, helloReply);
    EXPECT_EQ(http.requestCount(), 6u);
    ASSERT_EQ(outcomes.values().size(), 4u);
    EXPECT_TRUE(outcomes.values()[3].success);
}

TEST_F(TranslationEngineChoiceTest, ANewRequestSupersedesAFallbackInFlight) {
    settings.fallbackEngine = "libretranslate";
    settings.libreTranslateUrl = "https://lt.example";
    const auto engine = make();
    translateWith(*engine);
    http.respond(0, {"", 503, {}});
    ASSERT_EQ(http.requestCount(), 2u);

    translateWith(*engine);
    EXPECT_TRUE(http.wasCancelled(1));
    ASSERT_EQ(http.requestCount(), 3u);
    http.respond(1, {libreReply, 200, {}});
    http.respondWithBody(2, helloReply);
    const auto all = outcomes.values();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].error, u"NSURLResponse's data is nil");
    EXPECT_TRUE(all[1].success);
}

} // namespace
} // namespace velquin
