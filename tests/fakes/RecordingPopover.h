#pragma once

#include "gesture/TranslationPopover.h"

#include <string>
#include <vector>

namespace velquin {

// Records what the translation controller asks of the popover; animated setters apply at once.
class RecordingPopover final : public TranslationPopover {
public:
    struct Showing {
        std::u16string text;
        Point position;
    };

    bool hasPopover() const override { return shown; }
    void displayPopOverWithText(const std::u16string& text, Point atPosition) override {
        shown = true;
        showings.push_back({text, atPosition});
        field = AttributedString{text, std::nullopt};
    }
    void hidePopOver() override {
        shown = false;
        ++hides;
    }
    void setAnimatedStringValue(const std::u16string& value) override {
        field = AttributedString{value, std::nullopt};
        fieldHistory.push_back(field);
    }
    void setAnimatedAttributedStringValue(const AttributedString& value) override {
        field = value;
        fieldHistory.push_back(field);
    }

    bool shown = false;
    int hides = 0;
    std::vector<Showing> showings;
    AttributedString field;
    std::vector<AttributedString> fieldHistory;
};

} // namespace velquin
