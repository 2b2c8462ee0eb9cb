#pragma once

#include "platform/ports/HttpSession.h"
#include "platform/ports/Log.h"
#include "platform/ports/TextFilterSession.h"
#include "platform/services/Settings.h"
#include "translate/TranslationEngine.h"

#include <memory>

namespace velquin {

struct TranslationEngineServices {
    HttpSession& http;
    // Where filter programs can run; without it the offline engine is not available.
    TextFilterSession* textFilters = nullptr;
    Log& log;
};

// The engine the settings choose ("translationEngine"), wrapped with "fallbackEngine" when one
// is set. Unusable settings, a name that is not known, or an engine its settings leave unusable
// give an engine that refuses every translation (as the chosen engine), or are logged and left
// out (as the fallback).
// Whether the engines the settings name run filter programs, so that a session for them is worth
// its worker thread.
bool needsTextFilters(const Settings& settings);

std::unique_ptr<TranslationEngine> makeTranslationEngine(const Settings& settings,
                                                         const TranslationEngineServices& services);

} // namespace velquin
