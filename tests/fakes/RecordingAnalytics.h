#pragma once

#include "analytics/AnalyticsSender.h"

#include <string>
#include <vector>

namespace velquin {

// Records each event as its name, with the counter and error text where it has them.
class RecordingAnalytics final : public AnalyticsSender {
public:
    struct Event {
        std::string name;
        std::int64_t counter = 0;
        std::u16string errorText;
        friend bool operator==(const Event&, const Event&) = default;
    };

    void sendFirstLaunchEverAnalytics() override { events.push_back({"firstLaunchEver"}); }
    void sendTranslationHasBeenMadeAnalytics(std::int64_t counter) override {
        events.push_back({"translationHasBeenMade", counter});
    }
    void sendTranslationError(std::int64_t counter, const std::u16string& errorText) override {
        events.push_back({"translationError", counter, errorText});
    }
    void sendUsedAgreedToEnableAccessibilityAnalytics() override {
        events.push_back({"userAgreedToEnableAccessibility"});
    }
    void sendUsedDeclinedToEnableAccessibilityAnalytics() override {
        events.push_back({"userDeclinedToEnableAccessibility"});
    }
    void sendOpenedSpotlightTranslationAnalytics() override {
        events.push_back({"openedSpotlightTranslation"});
    }
    void sendMadeSpotlightTranslationAnalytics() override {
        events.push_back({"madeSpotlightTranslation"});
    }
    void sendPastedSpotlightTranslationAnalytics() override {
        events.push_back({"pastedSpotlightTranslation"});
    }

    std::vector<Event> events;
};

} // namespace velquin
