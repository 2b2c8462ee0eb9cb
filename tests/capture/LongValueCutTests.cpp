#include "capture/AccessibilityTextCapture.h"
#include "capture/CaptureFixture.h"
#include "capture/TextCapture.h"
#include "fakes/GestureKeys.h"
#include "fakes/RecordingAnalytics.h"
#include "fakes/RecordingPopover.h"
#include "fakes/SimulatedControllerServices.h"
#include "gesture/TranslationController.h"
#include "translate/UrlEncode.h"

namespace velquin {
namespace {

// The translation controller over the accessibility capture, pointed at a long text field of an
// application without menus, whose value is read only as far as the length rule needs.
class LongValueCutTest : public CaptureFixture {
protected:
    LongValueCutTest() {
        field = &other.addWindow(u"Log", {{950, 100}, {300, 300}})
                     .addChild(u"AXTextArea")
                     .setFrame({{1000, 150}, {100, 50}});
        controller.googleTranslator = std::make_unique<GoogleTranslateByURL>(
            desktop.http, desktop.log, "example.test", "gtx");
        controller.currentDstLanguageCode = "de";
        pointAt({1010, 160});
    }

    SimApplication& other = desktop.accessibility.addApplication(303, u"Other");
    SimElement* field = nullptr;
    AccessibilityTextCapture capture;
    RecordingPopover popover;
    RecordingAnalytics analytics;
    TranslationController controller{
        simulatedControllerServices(desktop, capture, popover, analytics)};
};

TEST_F(LongValueCutTest, TheTextShownAndSentEndsBeforeTheCharacterAcrossTheLimit) {
    constexpr std::size_t limit = translatedTextLimit;
    const std::u16string words(limit, u'w');
    const std::u16string rest(5000, u'x');
    struct Case {
        const char* name;
        // Where the character starts.
        std::size_t before;
        std::u16string character;
    };
    const Case cases[] = {
        {"a pair across the limit", limit - 1, u"\U0001F600"},
        {"a skin tone past the limit", limit - 2, u"\U0001F44D\U0001F3FD"},
        {"a flag's second symbol past the limit", limit - 2, u"\U0001F1E9\U0001F1EA"},
        {"a joined person's last part past the limit", limit - 5,
         u"\U0001F469\U0001F3FF\u200D\U0001F4BB"},
        {"a combining accent past the limit", limit - 1, u"e\u0301"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto kept = words.substr(0, cases[i].before);
        field->set(AXAttribute::value, {kept + cases[i].character + rest});
        startGesture(desktop.runLoop, tapsInto(controller));
        desktop.runLoop.runFor(0.1);
        controller.keyboardTapEvent(Keys::leftControlUp);

        ASSERT_EQ(popover.showings.size(), i + 1) << cases[i].name;
        EXPECT_EQ(popover.showings.back().text, kept + u"...") << cases[i].name;
        ASSERT_EQ(desktop.http.requestCount(), i + 1) << cases[i].name;
        const auto url = desktop.http.request(i).url;
        EXPECT_EQ(url.substr(url.find("&q=") + 3), urlEncode(kept + u"...")) << cases[i].name;
    }
}

} // namespace
} // namespace velquin
