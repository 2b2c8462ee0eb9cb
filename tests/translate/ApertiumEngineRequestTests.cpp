#include "RecordedTranslation.h"
#include "backends/sim/SimHttpSession.h"
#include "backends/sim/SimLog.h"
#include "backends/sim/SimTextFilterSession.h"
#include "support/TemporaryDirectory.h"
#include "translate/ApertiumEngine.h"
#include "translate/TranslationEngineChoice.h"

#include <fstream>
#include <gtest/gtest.h>

namespace velquin {
namespace {

constexpr char16_t sentence[] = u"I have a dog and it is small.";

// A modes folder with the eng-spa pair only; the pipeline itself is the test's to answer.
class ApertiumEngineRequestTest : public ::testing::Test {
protected:
    ApertiumEngineRequestTest() { std::ofstream(modes.path() / "eng-spa.mode") << "cat\n"; }

    RecordedTranslation onlyOutcome() const {
        const auto all = outcomes.values();
        EXPECT_EQ(all.size(), 1u);
        return all.empty() ? RecordedTranslation{} : all[0];
    }

    TemporaryDirectory modes;
    SimTextFilterSession filters;
    SimLog log;
    ApertiumEngine engine{filters, log, modes.path()};
    Recorder<RecordedTranslation> outcomes;
};

TEST_F(ApertiumEngineRequestTest, SendsTheTextToThePairsPipelineAndReadsItBack) {
    engine.translateText(u"I have a dog.\nIt is [small].", "es", recordInto(outcomes));

    ASSERT_EQ(filters.requestCount(), 1u);
    const auto request = filters.request(0);
    EXPECT_EQ(request.command, engine.pipelineCommand("eng-spa"));
    EXPECT_EQ(request.command.back(), (modes.path() / "eng-spa.mode").string());
    EXPECT_EQ(request.input, "I have a dog..[][\n]It is \\[small\\]..[]");
    EXPECT_EQ(request.timeoutSeconds, 4.0);
    EXPECT_TRUE(outcomes.values().empty());

    filters.respond(0, {" Tengo un perro..[][\n] Es \\[peque\xC3\xB1o\\]..[]", ""});
    const auto outcome = onlyOutcome();
    EXPECT_TRUE(outcome.success);
    EXPECT_EQ(outcome.text, u"Tengo un perro.\nEs [peque\u00F1o].");
    EXPECT_EQ(outcome.sourceLanguage, u"en");
    EXPECT_EQ(outcome.error, u"");
}

TEST_F(ApertiumEngineRequestTest, APipelineWithoutAnAnswerFailsLikeARequestWithoutAReply) {
    const struct {
        TextFilterResult result;
        std::u16string error;
        std::string logged;
    } cases[] = {
        {{std::nullopt, "timed out"},
         u"NSURLResponse's data is nil",
         "Apertium: no translation: timed out"},
        {{std::nullopt, "the filter ended"},
         u"NSURLResponse's data is nil",
         "Apertium: no translation: the filter ended"},
        {{"", ""}, u"Unable to translate text.", "Apertium: the pipeline answered nothing"},
        {{".[]", ""}, u"Unable to translate text.", "Apertium: the pipeline answered nothing"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].logged);
        Recorder<RecordedTranslation> caseOutcomes;
        engine.translateText(sentence, "es", recordInto(caseOutcomes));
        filters.respond(i, cases[i].result);
        const auto all = caseOutcomes.values();
        ASSERT_EQ(all.size(), 1u);
        EXPECT_FALSE(all[0].success);
        EXPECT_EQ(all[0].sourceLanguage, std::nullopt);
        EXPECT_EQ(all[0].error, cases[i].error);
        EXPECT_TRUE(log.contains(cases[i].logged));
    }
}

TEST_F(ApertiumEngineRequestTest, CancellingOrStartingAnotherEndsTheCurrentText) {
    engine.translateText(sentence, "es", recordInto(outcomes));
    engine.translateText(sentence, "es", recordInto(outcomes));
    EXPECT_TRUE(filters.wasCancelled(0));
    engine.cancelCurrentTranslationRequestIfAny();
    EXPECT_TRUE(filters.wasCancelled(1));
    engine.cancelCurrentTranslationRequestIfAny();

    const auto all = outcomes.values();
    ASSERT_EQ(all.size(), 2u);
    for (const auto& outcome : all) {
        EXPECT_EQ(outcome.error, u"NSURLResponse's data is nil");
    }
}

TEST_F(ApertiumEngineRequestTest, AFailingOfflineEngineFallsBackToTheService) {
    Settings settings;
    settings.translationEngine = "apertium";
    settings.fallbackEngine = "google";
    settings.apertiumModesDirectory = modes.path().string();
    SimHttpSession http;
    const auto chosen = makeTranslationEngine(settings, {http, &filters, log});

    // Into German no pair is installed: the failure comes at once, and so does the fallback.
    chosen->translateText(sentence, "de", recordInto(outcomes));
    ASSERT_EQ(http.requestCount(), 1u);
    EXPECT_TRUE(log.contains("Apertium: the language pair eng-deu is not installed; install the "
                             "package apertium-eng-deu (some pairs are packaged as "
                             "apertium-deu-eng)"));
    http.respondWithBody(0, R"([[["Ich habe einen Hund","I have a dog",null,null,10]],null,"en"])");
    const auto outcome = onlyOutcome();
    EXPECT_TRUE(outcome.success);
    EXPECT_EQ(outcome.text, u"Ich habe einen Hund");
    EXPECT_EQ(filters.requestCount(), 0u);
}

} // namespace
} // namespace velquin
