#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velquin {

// The usage events: each one HTTPS POST of a small form naming this machine, started and left
// to run; nothing waits for it or reads its outcome. Stateless; any thread.
class AnalyticsManager {
public:
    static void sendFirstLaunchEverAnalytics();
    static void sendTranslationHasBeenMadeAnalytics(std::int64_t counter);
    static void sendTranslationError(std::int64_t counter, const std::u16string& errorText);
    static void sendUsedAgreedToEnableAccessibilityAnalytics();
    static void sendUsedDeclinedToEnableAccessibilityAnalytics();
    static void sendOpenedSpotlightTranslationAnalytics();
    static void sendMadeSpotlightTranslationAnalytics();
    static void sendPastedSpotlightTranslationAnalytics();

    // The machine identifier, read anew each time; no value when it cannot be read.
    static std::optional<std::string> getSystemUUID();

private:
    static void sendUserEvent(std::string_view path);
    static void send(std::string_view path, std::string body);
};

} // namespace velquin
