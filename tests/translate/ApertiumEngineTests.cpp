#include "RecordedTranslation.h"
#include "backends/linux/system/PosixTextFilterSession.h"
#include "backends/sim/SimLog.h"
#include "platform/services/Text.h"
#include "translate/ApertiumEngine.h"

#include <csignal>
#include <gtest/gtest.h>

namespace velquin {
namespace {

// Debian's packages put the installed pairs here.
constexpr char modes[] = "/usr/share/apertium/modes";

class ApertiumEngineTest : public ::testing::Test {
protected:
    RecordedTranslation translate(const std::u16string& text, const std::string& target = "es") {
        const auto before = outcomes.values().size();
        engine.translateText(text, target, recordInto(outcomes));
        EXPECT_TRUE(outcomes.waitFor(before + 1));
        const auto all = outcomes.values();
        return all.size() > before ? all[before] : RecordedTranslation{};
    }

    SimLog log;
    PosixTextFilterSession filters;
    ApertiumEngine engine{filters, log, modes};
    Recorder<RecordedTranslation> outcomes;
};

TEST_F(ApertiumEngineTest, TranslatesEnglishIntoSpanishWithTheGuessedSource) {
    const struct {
        std::u16string english;
        std::u16string spanish;
    } cases[] = {
        {u"The house is big.", u"La casa es grande."},
        {u"Hello world", u"Hola Mundo"},
        {u"I like to read books in the evening.", u"Me gustan leer los libros en la tarde."},
        {u"The first line.\nThe second line.", u"La primera l\u00EDnea.\nLa segunda l\u00EDnea."},
        // Reserved characters of the pipelines' stream come back as they were.
        {u"Prices rose 5% [again] at <noon> @home.",
         u"Los precios ascendieron 5% [otra vez] en <casa> @de mediod\u00EDa."},
    };
    for (const auto& each : cases) {
        const auto outcome = translate(each.english);
        EXPECT_TRUE(outcome.success) << toUtf8(each.english);
        EXPECT_EQ(toUtf8(outcome.text), toUtf8(each.spanish));
        EXPECT_EQ(outcome.sourceLanguage, u"en");
        EXPECT_EQ(outcome.error, u"");
        EXPECT_NE(outcome.thread, std::this_thread::get_id());
    }
    EXPECT_TRUE(log.contains("Guessed source language: en"));
}

TEST_F(ApertiumEngineTest, PairsThatAreNotInstalledFailAndNameThePackage) {
    const struct {
        std::u16string text;
        std::string target;
        std::string logged;
    } cases[] = {
        {u"The house is big.", "de",
         "Apertium: the language pair eng-deu is not installed; install the package "
         "apertium-eng-deu (some pairs are packaged as apertium-deu-eng)"},
        {u"La casa es muy grande y tiene un jard\u00EDn precioso.", "de",
         "Apertium: the language pair spa-deu is not installed; install the package "
         "apertium-spa-deu (some pairs are packaged as apertium-deu-spa)"},
        {u"The house is big.", "xx", "Apertium: no language pair can translate into xx"},
        {u"Habari ya asubuhi, rafiki yangu mpendwa. Ninafurahi sana kukuona leo hapa nyumbani.",
         "es", "Apertium: no language pair translates from sw"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.logged);
        Recorder<RecordedTranslation> caseOutcomes;
        engine.translateText(each.text, each.target, recordInto(caseOutcomes));
        // Nothing is started for a pair that is not there: the failure is reported at once.
        const auto all = caseOutcomes.values();
        ASSERT_EQ(all.size(), 1u);
        EXPECT_FALSE(all[0].success);
        EXPECT_EQ(all[0].text, u"");
        EXPECT_EQ(all[0].sourceLanguage, std::nullopt);
        EXPECT_EQ(all[0].error, u"Unable to translate text.");
        EXPECT_TRUE(log.contains(each.logged));
    }
    EXPECT_EQ(filters.processesStarted(), 0u);
}

TEST_F(ApertiumEngineTest, OtherInstalledPairsAndTextAlreadyInTheTarget) {
    auto outcome = translate(u"The house is big.", "ca");
    EXPECT_EQ(outcome.text, u"La casa \u00E9s gran.");
    outcome = translate(u"La casa es muy grande y tiene un jard\u00EDn precioso.", "en");
    EXPECT_EQ(outcome.text, u"The house is very big and has a lovely garden.");
    EXPECT_EQ(outcome.sourceLanguage, u"es");
    outcome = translate(u"La casa es muy grande y tiene un jard\u00EDn precioso.", "es");
    EXPECT_TRUE(outcome.success);
    EXPECT_EQ(outcome.text, u"La casa es muy grande y tiene un jard\u00EDn precioso.");
    EXPECT_EQ(outcome.sourceLanguage, u"es");
}

TEST_F(ApertiumEngineTest, WordsTooShortToTellAreTakenForTheLanguageLastRecognised) {
    auto outcome = translate(u"house");
    EXPECT_EQ(outcome.text, u"Casa");
    EXPECT_EQ(outcome.sourceLanguage, u"en");
    EXPECT_TRUE(log.contains("Apertium: the language of the text was not recognised; assuming en"));

    translate(u"La casa es muy grande y tiene un jard\u00EDn precioso.", "en");
    outcome = translate(u"gato", "en");
    EXPECT_EQ(outcome.text, u"Cat");
    EXPECT_EQ(outcome.sourceLanguage, u"es");
}

TEST_F(ApertiumEngineTest, OnePipelineAnswersAHundredTextsInARow) {
    for (int i = 0; i < 100; ++i) {
        const auto outcome = translate(i % 2 == 0 ? u"The house is big." : u"Hello world");
        ASSERT_EQ(outcome.text, i % 2 == 0 ? u"La casa es grande." : u"Hola Mundo") << i;
    }
    EXPECT_EQ(filters.processesStarted(), 1u);
}

TEST_F(ApertiumEngineTest, AKilledPipelineIsStartedAgainOnTheNextText) {
    EXPECT_EQ(translate(u"Hello world").text, u"Hola Mundo");
    const auto group = filters.processGroupOf(engine.pipelineCommand("eng-spa"));
    ASSERT_TRUE(group);
    ASSERT_EQ(::kill(-*group, SIGKILL), 0);

    EXPECT_EQ(translate(u"The house is big.").text, u"La casa es grande.");
    EXPECT_EQ(filters.processesStarted(), 2u);
}

TEST_F(ApertiumEngineTest, CancellingAndStartingAnotherEachCompleteOnce) {
    engine.translateText(u"The house is big.", "es", recordInto(outcomes));
    engine.cancelCurrentTranslationRequestIfAny();
    engine.translateText(u"Hello world", "es", recordInto(outcomes));
    engine.translateText(u"I like to read books in the evening.", "es", recordInto(outcomes));
    ASSERT_TRUE(outcomes.waitFor(3));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));

    const auto all = outcomes.values();
    ASSERT_EQ(all.size(), 3u);
    for (const auto& cancelled : {all[0], all[1]}) {
        EXPECT_FALSE(cancelled.success);
        EXPECT_EQ(cancelled.error, u"NSURLResponse's data is nil");
    }
    EXPECT_TRUE(all[2].success);
    EXPECT_EQ(all[2].text, u"Me gustan leer los libros en la tarde.");
    // The next text is not answered with what an earlier one was owed.
    EXPECT_EQ(translate(u"Hello world").text, u"Hola Mundo");
}

} // namespace
} // namespace velquin
