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

    void sendFirstLaunchEverAnalytics() override { record("firstLaunchEver"); }
    void sendTranslationHasBeenMadeAnalytics(std::int64_t counter) override {
        record("translationHasBeenMade", counter);
    }
    void sendTranslationError(std::int64_t counter, const std::u16string& errorText) override {
        record("translationError", counter, errorText);
    }
    void sendUsedAgreedToEnableAccessibilityAnalytics() override {
        record("userAgreedToEnableAccessibility");
    }
    void sendUsedDeclinedToEnableAccessibilityAnalytics() override {
        record("userDeclinedToEnableAccessibility");
    }
    void sendOpenedSpotlightTranslationAnalytics() override {
        record("openedSpotlightTranslation");
    }
    void sendMadeSpotlightTranslationAnalytics() override { record("madeSpotlightTranslation"); }
    void sendPastedSpotlightTranslationAnalytics() override {
        record("pastedSpotlightTranslation");
    }

    std::vector<Event> events;

private:
    void record(std::string name, std::int64_t counter = 0, std::u16string errorText = {}) {
        events.push_back(Event{std::move(name), counter, std::move(errorText)});
    }
};

} // namespace velquin
