#pragma once

#include "platform/HttpSession.h"
#include "platform/Log.h"
#include "translate/TranslationCompletion.h"
#include "translate/UrlEncode.h"

#include <atomic>
#include <memory>
#include <optional>
#include <string>

namespace velquin {

// The translation service client. One request is current at a time: starting one cancels the
// current one. `translateText` and `cancelCurrentTranslationRequestIfAny` are called on the
// main thread; completions of requests that reach the network run on the HTTP worker thread.
class GoogleTranslateByURL {
public:
    // `host` and `client` are settings: the endpoint host and the `client` query value.
    GoogleTranslateByURL(HttpSession& session, Log& log, std::string host, std::string client);

    void translateText(const std::u16string& text, const std::string& intoLanguage,
                       TranslationCompletion translationCompletionBlock);
    void cancelCurrentTranslationRequestIfAny();
    // From now on every translation fails at once and nothing is sent; `why` goes to the log.
    void refuseEveryRequest(std::string why) { refusal_ = std::move(why); }

    // The translated text of a reply, or no value. When `guessedLanguageCode` is given it is
    // set to the detected source language, or emptied.
    static std::optional<std::u16string> parseGoogleJSONResponseIntoReadableString(
        const std::u16string& reply, std::optional<std::u16string>* guessedLanguageCode, Log& log);

private:
    HttpSession& session_;
    Log& log_;
    std::string host_;
    std::string client_;
    std::optional<std::string> refusal_;
    std::atomic<std::shared_ptr<HttpTask>> urlSessionTask;
};

} // namespace velquin
