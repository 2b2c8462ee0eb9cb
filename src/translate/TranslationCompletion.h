#pragma once

#include <functional>
#include <optional>
#include <string>

namespace velquin {

// The outcome of one translation request, called exactly once per request, cancelled ones
// included: success, translated text (empty on failure), the source language the service
// detected (none on failure, or when the reply carried none), error text (empty on success).
using TranslationCompletion = std::function<void(
    bool success, const std::u16string& translatedText,
    const std::optional<std::u16string>& sourceLanguage, const std::u16string& errorText)>;

} // namespace velquin
