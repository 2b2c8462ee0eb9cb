#pragma once

#include "platform/ports/Log.h"
#include "translate/TranslationEngine.h"

#include <memory>
#include <string>

namespace velquin {

// The chosen engine, and another tried once with the same text when the chosen one fails for a
// reason other than a cancellation. Still one request to the caller: one completion, and
// cancelling reaches whichever engine is translating.
class FallbackTranslationEngine final : public TranslationEngine {
public:
    // The names are for the log.
    FallbackTranslationEngine(Log& log, std::unique_ptr<TranslationEngine> chosen,
                              std::string chosenName, std::unique_ptr<TranslationEngine> fallback,
                              std::string fallbackName);

    void translateText(const std::u16string& text, const std::string& intoLanguage,
                       TranslationCompletion translationCompletionBlock) override;
    void cancelCurrentTranslationRequestIfAny() override;

private:
    struct State;
    // Shared with the completions, which may run after this engine is gone.
    std::shared_ptr<State> state_;
};

} // namespace velquin
