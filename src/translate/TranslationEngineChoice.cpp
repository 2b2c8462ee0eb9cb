#include "translate/TranslationEngineChoice.h"

#include "translate/ApertiumEngine.h"
#include "translate/FallbackTranslationEngine.h"
#include "translate/GoogleTranslateByURL.h"
#include "translate/LibreTranslateEngine.h"
#include "translate/RefusingTranslationEngine.h"

namespace velquin {
namespace {

std::unique_ptr<TranslationEngine> engineNamed(const std::string& name, const Settings& settings,
                                               const TranslationEngineServices& services) {
    if (name == "google") {
        return std::make_unique<GoogleTranslateByURL>(
            services.http, services.log, settings.translationHost, settings.translationClient,
            settings.translationClientFallbacks);
    }
    if (name == "apertium") {
        if (services.textFilters == nullptr) {
            services.log.write("The apertium engine cannot run programs here");
            return nullptr;
        }
        return std::make_unique<ApertiumEngine>(*services.textFilters, services.log,
                                                settings.apertiumModesDirectory);
    }
    if (name == "libretranslate") {
        if (settings.libreTranslateUrl.empty()) {
            services.log.write("The libretranslate engine needs the setting libreTranslateUrl");
            return nullptr;
        }
        return std::make_unique<LibreTranslateEngine>(
            services.http, services.log, settings.libreTranslateUrl, settings.libreTranslateApiKey);
    }
    services.log.write("Unknown translation engine \"" + name +
                       "\" (known: google, apertium, libretranslate)");
    return nullptr;
}

} // namespace

bool needsTextFilters(const Settings& settings) {
    return settings.translationEngine == "apertium" || settings.fallbackEngine == "apertium";
}

std::unique_ptr<TranslationEngine>
makeTranslationEngine(const Settings& settings, const TranslationEngineServices& services) {
    if (settings.unusableBecause) {
        return std::make_unique<RefusingTranslationEngine>(services.log, *settings.unusableBecause);
    }
    // Another engine in its place could send the text where the user did not want it.
    const auto& chosenName = settings.translationEngine;
    auto chosen = engineNamed(chosenName, settings, services);
    if (!chosen) {
        return std::make_unique<RefusingTranslationEngine>(
            services.log, "the translation engine \"" + chosenName + "\" cannot be used");
    }
    const auto& fallbackName = settings.fallbackEngine;
    if (fallbackName.empty() || fallbackName == chosenName) {
        return chosen;
    }
    auto fallback = engineNamed(fallbackName, settings, services);
    if (!fallback) {
        return chosen;
    }
    return std::make_unique<FallbackTranslationEngine>(services.log, std::move(chosen), chosenName,
                                                       std::move(fallback), fallbackName);
}

} // namespace velquin
