#pragma once

#include "translate/TranslationCompletion.h"

#include <functional>
#include <memory>
#include <string>

namespace velquin {

// A translation service as both translation flows see it. One request is current at a time:
// starting one cancels the current one. Both calls are made on the main thread. The completion
// is called exactly once per request, cancelled ones included, on any thread, possibly before
// `translateText` returns; a cancelled request ends as a failure.
class TranslationEngine {
public:
    virtual ~TranslationEngine() = default;
    virtual void translateText(const std::u16string& text, const std::string& intoLanguage,
                               TranslationCompletion translationCompletionBlock) = 0;
    virtual void cancelCurrentTranslationRequestIfAny() = 0;
};

using TranslationEngineFactory = std::function<std::unique_ptr<TranslationEngine>()>;

} // namespace velquin
