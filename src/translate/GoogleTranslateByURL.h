#pragma once

#include "platform/ports/HttpSession.h"
#include "platform/ports/Log.h"
#include "translate/GoogleClientRotation.h"
#include "translate/RunningTask.h"
#include "translate/TranslationCompletion.h"
#include "translate/TranslationEngine.h"
#include "translate/UrlEncode.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velquin {

// The translation service client. One request is current at a time: starting one cancels the
// current one. `translateText` and `cancelCurrentTranslationRequestIfAny` are called on the
// main thread; completions of requests that reach the network run on the HTTP worker thread.
//
// The service refuses some `client` values (HTTP 429 or 403, whatever the body). A refused
// request is sent again at once with the next of `clientFallbacks`, still as one request to the
// caller: one completion, cancellation reaches the retry, each attempt has its own time-out. The
// value that answered is tried first for the rest of the client's life.
class GoogleTranslateByURL final : public TranslationEngine {
public:
    // How long each attempt may take unless the caller says otherwise.
    static constexpr double defaultTimeoutSeconds = 4.0;

    // `host` and `client` are settings: the endpoint host and the `client` query value.
    GoogleTranslateByURL(HttpSession& session, Log& log, std::string host, std::string client,
                         std::vector<std::string> clientFallbacks = {},
                         double timeoutSeconds = defaultTimeoutSeconds);

    void translateText(const std::u16string& text, const std::string& intoLanguage,
                       TranslationCompletion translationCompletionBlock) override;
    void cancelCurrentTranslationRequestIfAny() override;

    // The translated text of a reply, or no value. When `guessedLanguageCode` is given it is
    // set to the detected source language, or emptied.
    static std::optional<std::u16string> parseGoogleJSONResponseIntoReadableString(
        const std::u16string& reply, std::optional<std::u16string>* guessedLanguageCode, Log& log);

private:
    HttpSession& session_;
    Log& log_;
    std::string host_;
    const double timeoutSeconds_;
    std::shared_ptr<GoogleClientRotation> clients_;
    RunningTask<HttpTask> urlSessionTask;
};

} // namespace velquin
