#pragma once

#include "platform/ports/Log.h"
#include "translate/TranslationEngine.h"

#include <string>

namespace velquin {

// Stands in for an engine the settings do not let Velquin use: every translation fails at once
// and nothing is sent anywhere, rather than to where the defaults point. `why` goes to the log.
class RefusingTranslationEngine final : public TranslationEngine {
public:
    RefusingTranslationEngine(Log& log, std::string why);

    void translateText(const std::u16string& text, const std::string& intoLanguage,
                       TranslationCompletion translationCompletionBlock) override;
    void cancelCurrentTranslationRequestIfAny() override {}

private:
    Log& log_;
    std::string why_;
};

} // namespace velquin
