#include "translate/GoogleTranslateByURL.h"

#include "platform/Text.h"
#include "platform/UrlValidation.h"
#include "translate/BoundedJson.h"
#include "translate/TranslationAddress.h"

#include <utility>

namespace velquin {
namespace {

constexpr char userAgent[] = "Mozilla/5.0 (iPhone; CPU iPhone OS 6_0 like Mac OS X) "
                             "AppleWebKit/536.26 (KHTML, like Gecko) Version/6.0 "
                             "Mobile/10A5376e Safari/8536.25";
constexpr double timeoutSeconds = 4.0;
// Far deeper than any real reply; bounds the work and the stack of walking a hostile one.
constexpr std::size_t maxJsonDepth = 512;

// Replaces each ",," outside JSON strings by ",null,", scanning from the left without overlaps.
// Commas inside strings belong to the translated text and are kept as they are.
std::string fillOneEmptySlotPerRun(const std::string& text) {
    std::string filled;
    filled.reserve(text.size());
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        filled.push_back(c);
        if (inString) {
            if (c == '\\' && i + 1 < text.size()) {
                filled.push_back(text[++i]);
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == ',' && i + 1 < text.size() && text[i + 1] == ',') {
            filled.append("null,");
            ++i;
        }
    }
    return filled;
}

bool isSegment(const nlohmann::json& element) {
    return element.is_array() && (element.size() == 5 || element.size() == 9) &&
           element[1].is_string() && element[0].is_string() && element[4].is_number();
}

std::string describe(const HttpResult& result) {
    return result.statusCode == 0 ? "none" : "HTTP status " + std::to_string(result.statusCode);
}

void handleReply(Log& log, const TranslationCompletion& completion, const HttpResult& result) {
    if (!result.body) {
        log.write("data is nil :(. Response: " + describe(result) + ", error: " + result.error);
        completion(false, u"", std::nullopt, u"NSURLResponse's data is nil");
        return;
    }
    const auto reply = decodeUtf8(*result.body);
    if (!reply) {
        log.write("responseDataString is nil");
        completion(false, u"", std::nullopt,
                   u"responseDataString is nil. Couldn't build string from returned by the "
                   u"server NSData");
        return;
    }
    log.write(*result.body);
    std::optional<std::u16string> language;
    const auto translation =
        GoogleTranslateByURL::parseGoogleJSONResponseIntoReadableString(*reply, &language, log);
    if (translation) {
        completion(true, *translation, language, u"");
        return;
    }
    log.write("parseGoogleJSONResponseIntoReadableString returned nil. Looks like this is a "
              "malformed JSON or not JSON at all? Here's the printout of the responseDataString "
              "that we tried to parse: " +
              *result.body);
    completion(false, u"", std::nullopt, u"Unable to translate text.");
}

} // namespace

GoogleTranslateByURL::GoogleTranslateByURL(HttpSession& session, Log& log, std::string host,
                                           std::string client)
    : session_(session)
    , log_(log)
    , host_(std::move(host))
    , client_(std::move(client)) {}

void GoogleTranslateByURL::translateText(const std::u16string& text,
                                         const std::string& intoLanguage,
                                         TranslationCompletion translationCompletionBlock) {
    cancelCurrentTranslationRequestIfAny();
    if (refusal_) {
        log_.write("translateText: nothing sent: " + *refusal_);
        translationCompletionBlock(false, u"", std::nullopt, u"Unable to translate text.");
        return;
    }
    log_.write("translateText: " + toUtf8(text) + ", into language: " + intoLanguage);
    HttpRequest request;
    request.url = translationAddress(host_, client_, intoLanguage, text);
    if (!isValidUrl(request.url)) {
        log_.write("in method translateText: formed url is nil. Malformed textToTranslate or "
                   "targetLang?");
        translationCompletionBlock(false, u"", std::nullopt,
                                   u"NSURL is nil. Malformed textToTranslate or targetLang?");
        return;
    }
    request.method = "GET";
    request.headers = {{"User-Agent", userAgent}};
    request.timeoutSeconds = timeoutSeconds;
    // The handler holds the log and the completion, not this client, so it may run after the
    // client is gone.
    urlSessionTask.store(session_.startTask(
        std::move(request), [&log = log_, completion = std::move(translationCompletionBlock)](
                                HttpResult result) { handleReply(log, completion, result); }));
}

void GoogleTranslateByURL::cancelCurrentTranslationRequestIfAny() {
    if (const auto task = urlSessionTask.exchange(nullptr)) {
        task->cancel();
    }
}

std::optional<std::u16string> GoogleTranslateByURL::parseGoogleJSONResponseIntoReadableString(
    const std::u16string& reply, std::optional<std::u16string>* guessedLanguageCode, Log& log) {
    if (guessedLanguageCode != nullptr) {
        guessedLanguageCode->reset();
    }
    // Empty slots are not JSON; two passes fill every slot of a run of commas.
    const std::string text = fillOneEmptySlotPerRun(fillOneEmptySlotPerRun(toUtf8(reply)));
    std::string error;
    const auto top = parseBoundedJson(text, maxJsonDepth, error);
    if (!top) {
        log.write("parseGoogleJSONResponseIntoReadableString: couldn't parse the string into "
                  "JSON. The string isn't real JSON? " +
                  error);
        return std::nullopt;
    }
    if (top->is_array() && top->size() >= 3 && (*top)[2].is_string()) {
        const auto& language = (*top)[2].get_ref<const std::string&>();
        log.write("Guessed source language: " + language);
        if (guessedLanguageCode != nullptr) {
            *guessedLanguageCode = toUtf16(language);
        }
    }
    if (!top->is_array() || top->empty()) {
        log.write("Top object is not NSArray");
        return std::nullopt;
    }
    const auto& segments = (*top)[0];
    if (!segments.is_array() || segments.empty()) {
        log.write("First Inner object is not NSArray or has 0 elements");
        return std::nullopt;
    }
    std::string translation;
    bool found = false;
    for (const auto& segment : segments) {
        if (isSegment(segment)) {
            translation += segment[0].get_ref<const std::string&>();
            found = true;
        }
    }
    if (!found) {
        return std::nullopt;
    }
    return toUtf16(translation);
}

} // namespace velquin
