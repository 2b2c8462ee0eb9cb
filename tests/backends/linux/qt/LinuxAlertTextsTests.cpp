#include "backends/linux/qt/LinuxAlertTexts.h"

#include <gtest/gtest.h>

namespace velquin {
namespace {

const std::u16string consentFirst =
    u"For Velquin to operate correctly it has to be able to access text under the mouse cursor "
    u"in other applications and listen to Control and Option key presses, so it knows when to "
    u"popup a translation message for you. To do so, you need to allow Velquin to become an "
    u"Accessibility application.";
const std::u16string consentDirections =
    u"This can be done by going into System Preferences->Security & Privacy->Privacy->"
    u"Accessibility and setting a checkbox near Velquin in the list (if the checkbox is already "
    u"set, please remove it and set it again).";
const std::u16string consentLast = u"Velquin does not listen to any buttons other than Control "
                                   u"and Option and does not read any other text apart from what "
                                   u"you want to have translated.";

TEST(LinuxAlertTexts, ReplacesOnlyTheMacOSDirectionsOfTheConsentDialog) {
    const std::u16string shown =
        withLinuxDirections(consentFirst + u"\n\n" + consentDirections + u"\n\n" + consentLast);

    const auto first = shown.find(u"\n\n");
    const auto last = shown.rfind(u"\n\n");
    ASSERT_NE(first, last);
    EXPECT_EQ(shown.substr(0, first), consentFirst);
    EXPECT_EQ(shown.substr(last + 2), consentLast);
    const std::u16string directions = shown.substr(first + 2, last - first - 2);
    EXPECT_EQ(directions.find(u"System Preferences"), std::u16string::npos);
    EXPECT_NE(directions.find(u"accessibility"), std::u16string::npos);
    EXPECT_NE(directions.find(u"X11"), std::u16string::npos);
}

TEST(LinuxAlertTexts, LeavesEveryOtherTextAsItIs) {
    const std::u16string texts[] = {
        u"",
        u"Velquin cannot function without access to Accessibility features",
        u"To translate some text, point your mouse cursor over a piece of text on your screen."
        u"\n\nIf you've selected a piece of text, you can replace it with the translation",
        // The directions inside a paragraph with more in it, or without their blank lines.
        consentDirections + u" And more.",
        consentFirst + u"\n" + consentDirections,
        u"\n\n\n\n",
    };
    for (const auto& text : texts) {
        EXPECT_EQ(withLinuxDirections(text), text);
    }
}

} // namespace
} // namespace velquin
