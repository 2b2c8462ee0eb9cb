#include "translate/ApertiumEngine.h"

#include "platform/services/Text.h"
#include "translate/ApertiumLanguages.h"
#include "translate/ApertiumStreamFormat.h"
#include "translate/LanguageGuess.h"

#include <optional>
#include <system_error>
#include <utility>

namespace velquin {
namespace {

constexpr double timeoutSeconds = 4.0;
constexpr char16_t noData[] = u"NSURLResponse's data is nil";
constexpr char16_t unable[] = u"Unable to translate text.";

// Apertium puts a space where a dropped pronoun was; a text whose lines did not start or end
// with one should not.
std::string trimmedLike(std::string translation, std::string_view original) {
    const auto startsBlank = [](std::string_view text) {
        return !text.empty() && text.front() == ' ';
    };
    const auto endsBlank = [](std::string_view text) {
        return !text.empty() && text.back() == ' ';
    };
    while (startsBlank(translation) && !startsBlank(original)) {
        translation.erase(0, 1);
    }
    while (endsBlank(translation) && !endsBlank(original)) {
        translation.pop_back();
    }
    if (original.find("\n ") == std::string_view::npos) {
        for (auto at = translation.find("\n "); at != std::string::npos;
             at = translation.find("\n ", at)) {
            translation.erase(at + 1, 1);
        }
    }
    return translation;
}

} // namespace

ApertiumEngine::ApertiumEngine(TextFilterSession& filters, Log& log,
                               std::filesystem::path modesDirectory)
    : filters_(filters)
    , log_(log)
    , modesDirectory_(std::move(modesDirectory)) {}

std::vector<std::string> ApertiumEngine::pipelineCommand(const std::string& pair) const {
    // The mode file is the pipeline; apertium-wblank-mode -z rewrites it so that every program
    // in it answers at each U+0000 instead of at the end of its input. "-n": unknown words are
    // left unmarked. The pipeline's programs answer nothing at all under a locale the system
    // does not have, so they get one that is always there.
    return {"env",
            "LC_ALL=C.UTF-8",
            "bash",
            "-c",
            "bash <(apertium-wblank-mode -z \"$0\") -n ''",
            (modesDirectory_ / (pair + ".mode")).string()};
}

bool ApertiumEngine::isInstalled(const std::string& pair) const {
    std::error_code error;
    return std::filesystem::is_regular_file(modesDirectory_ / (pair + ".mode"), error);
}

void ApertiumEngine::translateText(const std::u16string& text, const std::string& intoLanguage,
                                   TranslationCompletion translationCompletionBlock) {
    cancelCurrentTranslationRequestIfAny();
    const std::string utf8 = toUtf8(text);
    log_.write("translateText: " + utf8 + ", into language: " + intoLanguage + ", with Apertium");
    const auto target = apertiumLanguage(intoLanguage);
    if (!target) {
        log_.write("Apertium: no language pair can translate into " + intoLanguage);
        translationCompletionBlock(false, u"", std::nullopt, unable);
        return;
    }
    auto guesses = guessLanguages(utf8);
    if (guesses.empty()) {
        // Single words and short phrases are too short to tell.
        guesses = assumedLanguages();
        log_.write("Apertium: the language of the text was not recognised; assuming " +
                   guesses.front());
    } else {
        std::lock_guard lock(mutex_);
        lastRecognised_ = guesses.front();
    }
    std::optional<std::string> missingPair;
    for (const auto& guess : guesses) {
        const auto source = apertiumLanguage(guess);
        if (!source) {
            log_.write("Apertium: no language pair translates from " + guess);
            continue;
        }
        log_.write("Guessed source language: " + guess);
        if (*source == *target) {
            translationCompletionBlock(true, text, toUtf16(guess), u"");
            return;
        }
        const std::string pair = *source + "-" + *target;
        if (!isInstalled(pair)) {
            missingPair = missingPair.value_or(pair);
            continue;
        }
        TextFilterRequest request{pipelineCommand(pair), toApertiumStream(utf8), timeoutSeconds};
        currentTask_.store(filters_.startTask(
            std::move(request), [&log = log_, completion = std::move(translationCompletionBlock),
                                 utf8, source = toUtf16(guess)](TextFilterResult result) {
                if (!result.output) {
                    log.write("Apertium: no translation: " + result.error);
                    completion(false, u"", std::nullopt, noData);
                    return;
                }
                auto translation = trimmedLike(fromApertiumStream(*result.output), utf8);
                if (translation.empty() && !utf8.empty()) {
                    log.write("Apertium: the pipeline answered nothing");
                    completion(false, u"", std::nullopt, unable);
                    return;
                }
                completion(true, toUtf16(translation), source, u"");
            }));
        return;
    }
    if (missingPair) {
        const auto dash = missingPair->find('-');
        log_.write("Apertium: the language pair " + *missingPair +
                   " is not installed; install the package apertium-" + *missingPair +
                   " (some pairs are packaged as apertium-" + missingPair->substr(dash + 1) + "-" +
                   missingPair->substr(0, dash) + ")");
    }
    translationCompletionBlock(false, u"", std::nullopt, unable);
}

std::vector<std::string> ApertiumEngine::assumedLanguages() const {
    std::lock_guard lock(mutex_);
    if (lastRecognised_.empty() || lastRecognised_ == "en") {
        return {"en"};
    }
    return {lastRecognised_, "en"};
}

void ApertiumEngine::cancelCurrentTranslationRequestIfAny() {
    if (const auto task = currentTask_.exchange(nullptr)) {
        task->cancel();
    }
}

} // namespace velquin
