#pragma once

#include <cstdint>
#include <string>

namespace velquin {

// The fire-and-forget usage events. Each call returns at once and never fails visibly.
class AnalyticsSender {
public:
    virtual ~AnalyticsSender() = default;

    virtual void sendFirstLaunchEverAnalytics() = 0;
    virtual void sendTranslationHasBeenMadeAnalytics(std::int64_t counter) = 0;
    virtual void sendTranslationError(std::int64_t counter, const std::u16string& errorText) = 0;
    virtual void sendUsedAgreedToEnableAccessibilityAnalytics() = 0;
    virtual void sendUsedDeclinedToEnableAccessibilityAnalytics() = 0;
    virtual void sendOpenedSpotlightTranslationAnalytics() = 0;
    virtual void sendMadeSpotlightTranslationAnalytics() = 0;
    virtual void sendPastedSpotlightTranslationAnalytics() = 0;
};

} // namespace velquin
