#include "TranslationEngineWiring.h"

#include "translate/TranslationEngineChoice.h"

namespace velquin {

TranslationEngineFactory translationEngineFromSettings(const Settings& settings, HttpSession& http,
                                                       TextFilterSession* textFilters, Log& log) {
    return [&settings, &http, textFilters, &log] {
        return makeTranslationEngine(settings, {http, textFilters, log});
    };
}

} // namespace velquin
