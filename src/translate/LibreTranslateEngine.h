#pragma once

#include "platform/ports/HttpSession.h"
#include "platform/ports/Log.h"
#include "translate/RunningTask.h"
#include "translate/TranslationEngine.h"

#include <memory>
#include <string>

namespace velquin {

// A LibreTranslate server the user runs or chooses: one POST to `<base URL>/translate` per
// text, the server detecting the source language. Calls and completions as for the Google
// endpoint: the completion runs on the HTTP worker thread, or at once when the address is not
// valid. The API key is sent, never logged.
class LibreTranslateEngine final : public TranslationEngine {
public:
    LibreTranslateEngine(HttpSession& session, Log& log, std::string baseUrl, std::string apiKey);

    void translateText(const std::u16string& text, const std::string& intoLanguage,
                       TranslationCompletion translationCompletionBlock) override;
    void cancelCurrentTranslationRequestIfAny() override;

    // The server's code for a language of the catalogue, where the two differ.
    static std::string serverLanguageCode(const std::string& catalogueCode);

private:
    HttpSession& session_;
    Log& log_;
    std::string translateUrl_;
    std::string apiKey_;
    RunningTask<HttpTask> currentTask_;
};

} // namespace velquin
