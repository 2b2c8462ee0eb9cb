#include "translate/LibreTranslateEngine.h"

#include "platform/services/BoundedJson.h"
#include "platform/services/Text.h"
#include "platform/services/UrlValidation.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace velquin {
namespace {

constexpr double timeoutSeconds = 4.0;
constexpr std::size_t maxJsonDepth = 64;
constexpr char16_t noData[] = u"NSURLResponse's data is nil";
constexpr char16_t unable[] = u"Unable to translate text.";

std::string withoutTrailingSlashes(std::string url) {
    while (!url.empty() && url.back() == '/') {
        url.pop_back();
    }
    return url;
}

std::string describe(const HttpResult& result) {
    return result.statusCode == 0 ? "none" : "HTTP status " + std::to_string(result.statusCode);
}

void handleReply(Log& log, const TranslationCompletion& completion, const HttpResult& result) {
    if (!result.body) {
        log.write("LibreTranslate: no reply. Response: " + describe(result) +
                  ", error: " + result.error);
        completion(false, u"", std::nullopt, noData);
        return;
    }
    std::string error;
    const auto reply = parseBoundedJson(*result.body, maxJsonDepth, error);
    if (!reply || !reply->is_object()) {
        log.write("LibreTranslate: the reply (" + describe(result) +
                  ") is not a JSON object: " + *result.body);
        completion(false, u"", std::nullopt, unable);
        return;
    }
    const auto translated = reply->find("translatedText");
    if (result.statusCode != 200 || translated == reply->end() || !translated->is_string()) {
        const auto message = reply->find("error");
        log.write("LibreTranslate refused the request (" + describe(result) + "): " +
                  (message != reply->end() && message->is_string()
                       ? message->get<std::string>()
                       : std::string("no translatedText in the reply")));
        completion(false, u"", std::nullopt, unable);
        return;
    }
    const auto translation = decodeUtf8(translated->get_ref<const std::string&>());
    if (!translation) {
        completion(false, u"", std::nullopt, unable);
        return;
    }
    std::optional<std::u16string> source;
    if (const auto detected = reply->find("detectedLanguage");
        detected != reply->end() && detected->is_object()) {
        if (const auto language = detected->find("language");
            language != detected->end() && language->is_string()) {
            source = toUtf16(language->get<std::string>());
            log.write("Guessed source language: " + language->get<std::string>());
        }
    }
    completion(true, *translation, source, u"");
}

} // namespace

LibreTranslateEngine::LibreTranslateEngine(HttpSession& session, Log& log, std::string baseUrl,
                                           std::string apiKey)
    : session_(session)
    , log_(log)
    , translateUrl_(withoutTrailingSlashes(std::move(baseUrl)) + "/translate")
    , apiKey_(std::move(apiKey)) {}

std::string LibreTranslateEngine::serverLanguageCode(const std::string& catalogueCode) {
    if (catalogueCode == "zh-CN") {
        return "zh";
    }
    if (catalogueCode == "zh-TW") {
        return "zt";
    }
    if (catalogueCode == "iw") {
        return "he";
    }
    if (catalogueCode == "no") {
        return "nb";
    }
    return catalogueCode;
}

void LibreTranslateEngine::translateText(const std::u16string& text,
                                         const std::string& intoLanguage,
                                         TranslationCompletion translationCompletionBlock) {
    cancelCurrentTranslationRequestIfAny();
    log_.write("translateText: " + toUtf8(text) + ", into language: " + intoLanguage +
               ", with LibreTranslate at " + translateUrl_);
    if (!isValidUrl(translateUrl_)) {
        log_.write("LibreTranslate: libreTranslateUrl does not make a valid address");
        translationCompletionBlock(false, u"", std::nullopt, unable);
        return;
    }
    nlohmann::json body = {{"q", toUtf8(text)},
                           {"source", "auto"},
                           {"target", serverLanguageCode(intoLanguage)},
                           {"format", "text"}};
    if (!apiKey_.empty()) {
        body["api_key"] = apiKey_;
    }
    HttpRequest request;
    request.method = "POST";
    request.url = translateUrl_;
    request.headers = {{"Content-Type", "application/json"}, {"Accept", "application/json"}};
    request.body = body.dump();
    request.timeoutSeconds = timeoutSeconds;
    currentTask_.store(session_.startTask(
        std::move(request), [&log = log_, completion = std::move(translationCompletionBlock)](
                                HttpResult result) { handleReply(log, completion, result); }));
}

void LibreTranslateEngine::cancelCurrentTranslationRequestIfAny() {
    if (const auto task = currentTask_.exchange(nullptr)) {
        task->cancel();
    }
}

} // namespace velquin
