#pragma once

#include "platform/ports/HttpSession.h"
#include "platform/ports/Log.h"
#include "platform/ports/TextFilterSession.h"
#include "platform/services/Settings.h"
#include "translate/TranslationEngine.h"

namespace velquin {

// Builds, when the application starts, the engine the settings choose. The services must
// outlive the engine; `textFilters` may be null where no chosen engine runs programs.
TranslationEngineFactory translationEngineFromSettings(const Settings& settings, HttpSession& http,
                                                       TextFilterSession* textFilters, Log& log);

} // namespace velquin
