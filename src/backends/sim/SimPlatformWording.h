#pragma once

#include "platform/ports/PlatformWording.h"

namespace velquin {

// The words of macOS, where the program's texts were first written, unless a test gives others.
class SimPlatformWording final : public PlatformWording {
public:
    struct Words {
        std::u16string optionKeyName = u"Option";
        std::u16string optionKeySymbol = u"\u2325";
        std::u16string startAtLoginItemTitle = u"Autostart when OS X starts";
        std::u16string accessibilityAccessDirections =
            u"To do so, you need to allow Velquin to become an Accessibility application.\n\nThis "
            u"can be done by going into System Preferences->Security & Privacy->Privacy->"
            u"Accessibility and setting a checkbox near Velquin in the list (if the checkbox is "
            u"already set, please remove it and set it again).";
        std::u16string keyMonitorFailureAdvice =
            u"Please check whether you have an antivirus on that blocks Velquin.";
    };

    std::u16string optionKeyName() const override { return words.optionKeyName; }
    std::u16string optionKeySymbol() const override { return words.optionKeySymbol; }
    std::u16string startAtLoginItemTitle() const override { return words.startAtLoginItemTitle; }
    std::u16string accessibilityAccessDirections() const override {
        return words.accessibilityAccessDirections;
    }
    std::u16string keyMonitorFailureAdvice() const override {
        return words.keyMonitorFailureAdvice;
    }

    Words words;
};

} // namespace velquin
