#include "translate/RefusingTranslationEngine.h"

#include <optional>

namespace velquin {

RefusingTranslationEngine::RefusingTranslationEngine(Log& log, std::string why)
    : log_(log)
    , why_(std::move(why)) {}

void RefusingTranslationEngine::translateText(const std::u16string&, const std::string&,
                                              TranslationCompletion translationCompletionBlock) {
    log_.write("translateText: nothing sent: " + why_);
    translationCompletionBlock(false, u"", std::nullopt, u"Unable to translate text.");
}

} // namespace velquin
