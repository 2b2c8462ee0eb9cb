#include "analytics/AnalyticsManager.h"

#include "platform/ports/HttpSession.h"
#include "platform/ports/Log.h"
#include "platform/ports/MachineIdentity.h"
#include "platform/ports/Platform.h"
#include "platform/services/Settings.h"
#include "platform/services/Text.h"
#include "platform/services/UrlValidation.h"

#include <cctype>

namespace velquin {
namespace {

// The formatter's text for a missing value.
constexpr char missingIdentifier[] = "(null)";

std::string user() {
    return AnalyticsManager::getSystemUUID().value_or(missingIdentifier);
}

bool isHttps(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    if (url.size() < scheme.size()) {
        return false;
    }
    for (std::size_t i = 0; i < scheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

void AnalyticsManager::send(std::string_view path, std::string body) {
    auto& platform = Platform::current();
    if (platform.http == nullptr || platform.settings == nullptr ||
        platform.settings->analyticsBaseUrl.empty()) {
        return;
    }
    HttpRequest request;
    request.method = "POST";
    request.url = platform.settings->analyticsBaseUrl + std::string(path);
    // Events carry the machine's identifier: never over plain HTTP.
    if (!isHttps(request.url) || !isValidUrl(request.url)) {
        if (platform.log != nullptr) {
            platform.log->write("Analytics event not sent: the base URL " +
                                platform.settings->analyticsBaseUrl + " is not a valid HTTPS URL");
        }
        return;
    }
    request.body = std::move(body);
    platform.http->startTask(std::move(request), [](const HttpResult&) {});
}

void AnalyticsManager::sendUserEvent(std::string_view path) {
    send(path, "user=" + user());
}

void AnalyticsManager::sendFirstLaunchEverAnalytics() {
    sendUserEvent("/analytics/firstLaunchEverAnalytics");
}

void AnalyticsManager::sendTranslationHasBeenMadeAnalytics(std::int64_t counter) {
    send("/analytics/translationHasBeenMadeAnalytics",
         "counter=" + std::to_string(counter) + "&user=" + user());
}

// The error text goes as it is, without percent-encoding, as the endpoint reads it.
void AnalyticsManager::sendTranslationError(std::int64_t counter, const std::u16string& errorText) {
    send("/analytics/translationError", "counter=" + std::to_string(counter) + "&user=" + user() +
                                            "&errorString=" + toUtf8(errorText));
}

void AnalyticsManager::sendUsedAgreedToEnableAccessibilityAnalytics() {
    sendUserEvent("/analytics/userAgreedToEnableAccessibility");
}

void AnalyticsManager::sendUsedDeclinedToEnableAccessibilityAnalytics() {
    sendUserEvent("/analytics/userDeclinedToEnableAccessibility");
}

void AnalyticsManager::sendOpenedSpotlightTranslationAnalytics() {
    sendUserEvent("/analytics/OpenedSpotlightTranslation");
}

void AnalyticsManager::sendMadeSpotlightTranslationAnalytics() {
    sendUserEvent("/analytics/MadeSpotlightTranslation");
}

void AnalyticsManager::sendPastedSpotlightTranslationAnalytics() {
    sendUserEvent("/analytics/PastedSpotlightTranslation");
}

std::optional<std::string> AnalyticsManager::getSystemUUID() {
    const auto* identity = Platform::current().machineIdentity;
    return identity != nullptr ? identity->machineIdentifier() : std::nullopt;
}

} // namespace velquin
