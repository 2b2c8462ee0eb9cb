#pragma once

#include "analytics/AnalyticsManager.h"
#include "analytics/AnalyticsSender.h"

namespace velquin {

// Hands the product's events to `AnalyticsManager`.
class AnalyticsManagerSender final : public AnalyticsSender {
public:
    void sendFirstLaunchEverAnalytics() override {
        AnalyticsManager::sendFirstLaunchEverAnalytics();
    }
    void sendTranslationHasBeenMadeAnalytics(std::int64_t counter) override {
        AnalyticsManager::sendTranslationHasBeenMadeAnalytics(counter);
    }
    void sendTranslationError(std::int64_t counter, const std::u16string& errorText) override {
        AnalyticsManager::sendTranslationError(counter, errorText);
    }
    void sendUsedAgreedToEnableAccessibilityAnalytics() override {
        AnalyticsManager::sendUsedAgreedToEnableAccessibilityAnalytics();
    }
    void sendUsedDeclinedToEnableAccessibilityAnalytics() override {
        AnalyticsManager::sendUsedDeclinedToEnableAccessibilityAnalytics();
    }
    void sendOpenedSpotlightTranslationAnalytics() override {
        AnalyticsManager::sendOpenedSpotlightTranslationAnalytics();
    }
    void sendMadeSpotlightTranslationAnalytics() override {
        AnalyticsManager::sendMadeSpotlightTranslationAnalytics();
    }
    void sendPastedSpotlightTranslationAnalytics() override {
        AnalyticsManager::sendPastedSpotlightTranslationAnalytics();
    }
};

} // namespace velquin
