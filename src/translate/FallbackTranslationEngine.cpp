#include "translate/FallbackTranslationEngine.h"

#include "platform/services/Text.h"

#include <cstdint>
#include <mutex>
#include <utility>

namespace velquin {

struct FallbackTranslationEngine::State {
    State(Log& stateLog, std::unique_ptr<TranslationEngine> chosenEngine,
          std::string chosenEngineName, std::unique_ptr<TranslationEngine> fallbackEngine,
          std::string fallbackEngineName)
        : log(stateLog)
        , chosen(std::move(chosenEngine))
        , chosenName(std::move(chosenEngineName))
        , fallback(std::move(fallbackEngine))
        , fallbackName(std::move(fallbackEngineName)) {}

    Log& log;
    std::unique_ptr<TranslationEngine> chosen;
    std::string chosenName;
    std::unique_ptr<TranslationEngine> fallback;
    std::string fallbackName;
    std::mutex mutex;
    // Counts requests and cancellations: a completion of an older one must not fall back.
    std::uint64_t generation = 0;
};

FallbackTranslationEngine::FallbackTranslationEngine(Log& log,
                                                     std::unique_ptr<TranslationEngine> chosen,
                                                     std::string chosenName,
                                                     std::unique_ptr<TranslationEngine> fallback,
                                                     std::string fallbackName)
    : state_(std::make_shared<State>(log, std::move(chosen), std::move(chosenName),
                                     std::move(fallback), std::move(fallbackName))) {}

void FallbackTranslationEngine::translateText(const std::u16string& text,
                                              const std::string& intoLanguage,
                                              TranslationCompletion translationCompletionBlock) {
    cancelCurrentTranslationRequestIfAny();
    std::uint64_t generation = 0;
    {
        std::lock_guard lock(state_->mutex);
        generation = state_->generation;
    }
    // Weakly: the chosen engine may keep this completion, and it is part of the state.
    state_->chosen->translateText(
        text, intoLanguage,
        [weakState = std::weak_ptr<State>(state_), generation, text, intoLanguage,
         completion = std::move(translationCompletionBlock)](
            bool success, const std::u16string& translatedText,
            const std::optional<std::u16string>& sourceLanguage, const std::u16string& errorText) {
            const auto state = weakState.lock();
            if (!state) {
                completion(success, translatedText, sourceLanguage, errorText);
                return;
            }
            std::unique_lock lock(state->mutex);
            if (success || state->generation != generation) {
                lock.unlock();
                completion(success, translatedText, sourceLanguage, errorText);
                return;
            }
            state->log.write("The " + state->chosenName + " engine failed (" + toUtf8(errorText) +
                             "); trying the " + state->fallbackName + " engine");
            // Under the lock, so a cancellation either comes first or reaches this request.
            state->fallback->translateText(text, intoLanguage, completion);
        });
}

void FallbackTranslationEngine::cancelCurrentTranslationRequestIfAny() {
    {
        std::lock_guard lock(state_->mutex);
        ++state_->generation;
    }
    state_->chosen->cancelCurrentTranslationRequestIfAny();
    state_->fallback->cancelCurrentTranslationRequestIfAny();
}

} // namespace velquin
