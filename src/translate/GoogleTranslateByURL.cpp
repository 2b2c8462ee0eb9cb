#include "translate/GoogleTranslateByURL.h"

#include "platform/services/BoundedJson.h"
#include "platform/services/Text.h"
#include "platform/services/UrlValidation.h"
#include "translate/TranslationAddress.h"

#include <mutex>
#include <utility>

namespace velquin {
namespace {

constexpr char userAgent[] = "Mozilla/5.0 (iPhone; CPU iPhone OS 6_0 like Mac OS X) "
                             "AppleWebKit/536.26 (KHTML, like Gecko) Version/6.0 "
                             "Mobile/10A5376e Safari/8536.25";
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

bool isRefusal(const HttpResult& result) {
    return result.statusCode == 429 || result.statusCode == 403;
}

HttpRequest translationRequest(const std::string& url, double timeoutSeconds) {
    HttpRequest request;
    request.url = url;
    request.method = "GET";
    request.headers = {{"User-Agent", userAgent}};
    request.timeoutSeconds = timeoutSeconds;
    return request;
}

// One request as its caller sees it: the attempt with each `client` value in turn while the
// service refuses them. It holds the log and the completion, not the translation client, so it
// may run after the client is gone.
class Attempts final : public HttpTask, public std::enable_shared_from_this<Attempts> {
public:
    Attempts(HttpSession& session, Log& log, std::shared_ptr<GoogleClientRotation> rotation,
             std::vector<std::string> urls, std::vector<std::string> clients, double timeoutSeconds,
             TranslationCompletion completion)
        : session_(session)
        , log_(log)
        , rotation_(std::move(rotation))
        , urls_(std::move(urls))
        , clients_(std::move(clients))
        , timeoutSeconds_(timeoutSeconds)
        , completion_(std::move(completion)) {}

    void start(std::size_t attempt) {
        auto task = session_.startTask(translationRequest(urls_[attempt], timeoutSeconds_),
                                       [self = shared_from_this(), attempt](HttpResult result) {
                                           self->finished(attempt, std::move(result));
                                       });
        bool cancelled = false;
        {
            std::lock_guard lock(mutex_);
            cancelled = cancelled_;
            // A fast refusal may have started the next attempt before this line is reached.
            if (attempt >= currentAttempt_) {
                currentAttempt_ = attempt;
                current_ = task;
            }
        }
        if (cancelled) {
            task->cancel();
        }
    }

    void cancel() override {
        std::shared_ptr<HttpTask> task;
        {
            std::lock_guard lock(mutex_);
            cancelled_ = true;
            task = std::move(current_);
        }
        if (task) {
            task->cancel();
        }
    }

private:
    void finished(std::size_t attempt, HttpResult result) {
        bool cancelled = false;
        {
            std::lock_guard lock(mutex_);
            cancelled = cancelled_;
            if (attempt == currentAttempt_) {
                current_.reset();
            }
        }
        const bool refused = isRefusal(result);
        if (refused) {
            const bool another = attempt + 1 < urls_.size();
            log_.write("The translation service refused client " + clients_[attempt] + " (" +
                       describe(result) + ")" +
                       (another ? "; retrying with client " + clients_[attempt + 1]
                                : std::string("; no other client to try")));
            if (another && !cancelled) {
                start(attempt + 1);
                return;
            }
            if (cancelled) {
                result = HttpResult{std::nullopt, 0, "cancelled"};
            }
        } else if (result.body) {
            rotation_->answeredBy(clients_[attempt]);
        }
        handleReply(log_, completion_, result);
    }

    HttpSession& session_;
    Log& log_;
    const std::shared_ptr<GoogleClientRotation> rotation_;
    const std::vector<std::string> urls_;
    const std::vector<std::string> clients_;
    const double timeoutSeconds_;
    const TranslationCompletion completion_;
    std::mutex mutex_;
    bool cancelled_ = false;
    std::size_t currentAttempt_ = 0;
    std::shared_ptr<HttpTask> current_;
};

std::vector<std::string> withFallbacks(std::string client, std::vector<std::string> fallbacks) {
    fallbacks.insert(fallbacks.begin(), std::move(client));
    return fallbacks;
}

} // namespace

GoogleTranslateByURL::GoogleTranslateByURL(HttpSession& session, Log& log, std::string host,
                                           std::string client,
                                           std::vector<std::string> clientFallbacks,
                                           double timeoutSeconds)
    : session_(session)
    , log_(log)
    , host_(std::move(host))
    , timeoutSeconds_(timeoutSeconds)
    , clients_(std::make_shared<GoogleClientRotation>(
          withFallbacks(std::move(client), std::move(clientFallbacks)))) {}

void GoogleTranslateByURL::translateText(const std::u16string& text,
                                         const std::string& intoLanguage,
                                         TranslationCompletion translationCompletionBlock) {
    cancelCurrentTranslationRequestIfAny();
    log_.write("translateText: " + toUtf8(text) + ", into language: " + intoLanguage);
    // A fallback whose address is not valid is never tried.
    std::vector<std::string> clients;
    std::vector<std::string> urls;
    for (auto& client : clients_->order()) {
        auto url = translationAddress(host_, client, intoLanguage, text);
        if (isValidUrl(url)) {
            urls.push_back(std::move(url));
            clients.push_back(std::move(client));
        } else if (urls.empty()) {
            break;
        }
    }
    if (urls.empty()) {
        log_.write("in method translateText: formed url is nil. Malformed textToTranslate or "
                   "targetLang?");
        translationCompletionBlock(false, u"", std::nullopt,
                                   u"NSURL is nil. Malformed textToTranslate or targetLang?");
        return;
    }
    auto attempts =
        std::make_shared<Attempts>(session_, log_, clients_, std::move(urls), std::move(clients),
                                   timeoutSeconds_, std::move(translationCompletionBlock));
    attempts->start(0);
    urlSessionTask.store(std::move(attempts));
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
