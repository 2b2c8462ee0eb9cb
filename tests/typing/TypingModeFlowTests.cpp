#include "backends/sim/SimDesktop.h"
#include "backends/sim/SimPlatformInstallation.h"
#include "backends/sim/SimShortcutBinder.h"
#include "fakes/RecordingAnalytics.h"
#include "fakes/RecordingPopover.h"
#include "fakes/RecordingTextCapture.h"
#include "fakes/SimulatedControllerServices.h"
#include "translate/UrlEncode.h"
#include "typing/PreferencesWindowController.h"
#include "typing/SpotlightLayout.h"
#include "typing/TypingModeFlow.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace velquin {
namespace {

constexpr KeyboardShortcut optionSpace{49, ModifierFlags::Option};

// The typing mode wired as start-up wires it, over the simulated desktop: the gesture's
// controller with its translation client, the flow's observer, and the preferences window
// loaded, which binds Option-Space. A text editor holding "Dear " with the caret at its end has
// the keyboard focus.
class TypingModeTest : public ::testing::Test {
protected:
    TypingModeTest() {
        editor.addEditMenus();
        editor.setDocument(u"Dear ", 5, 0);
        desktop.accessibility.setFocusedApplication(&editor);
        desktop.pasteboard.writeAsAnotherApplication({SimPasteboard::stringItem(u"the user's")});
        controller.googleTranslator = std::make_unique<GoogleTranslateByURL>(
            desktop.http, desktop.log, "example.test", "gtx");
        controller.currentDstLanguageCode = "de";
        controller.currentDstLanguageCode2 = "fr";
        layouts.definePanelLayout("SpotlightWindowController", spotlightLayout());
        layouts.defineWindowLayout("PreferencesWindowController", {"typingModeShortcutView"});

        flow.registerTypingModeObserver();
        preferencesWindow.window();
    }

    void pressShortcut() { binder.press(optionSpace); }
    void openPanel() {
        pressShortcut();
        ASSERT_TRUE(panel().isVisible());
    }
    SimPanel& panel() const { return *layouts.panels().at(0).panel; }
    SimPanelTextField& input() const {
        return *layouts.panels().at(0).textFields.at("inputTextField");
    }
    SimPanelTextField& details() const {
        return *layouts.panels().at(0).textFields.at("detailsTextField");
    }
    void typeAndPause(std::u16string text) {
        input().userEdits(std::move(text));
        desktop.runLoop.runFor(0.5);
    }

    std::string queryValue(std::size_t request, const std::string& name) const {
        const auto url = desktop.http.request(request).url;
        const auto start = url.find("&" + name + "=") + name.size() + 2;
        return url.substr(start, url.find('&', start) - start);
    }
    void answer(std::size_t request, const std::string& translation) {
        desktop.http.respondWithBody(request, "[[[\"" + translation +
                                                  "\",\"Hello\",null,null,10]],null,\"en\"]");
        desktop.runLoop.runUntilIdle();
    }
    void fail(std::size_t request) {
        desktop.http.respond(request, HttpResult{std::nullopt, 0, "offline"});
        desktop.runLoop.runUntilIdle();
    }
    long events(const std::string& name) const {
        return std::count_if(
            analytics.events.begin(), analytics.events.end(),
            [&](const RecordingAnalytics::Event& event) { return event.name == name; });
    }

    SimDesktop desktop;
    SimPlatformInstallation platform{desktop};
    SimApplication& editor = desktop.accessibility.addApplication(101, u"Editor");
    RecordingTextCapture capture;
    RecordingPopover popover;
    RecordingAnalytics analytics;
    TranslationController controller{
        simulatedControllerServices(desktop, capture, popover, analytics)};
    NotificationCenter center;
    SimWindowLayouts layouts{desktop.preferences, desktop.log};
    SimShortcutBinder binder{desktop.preferences, desktop.log};
    TypingModeFlow flow{controller, {desktop.runLoop, desktop.log, center, layouts, analytics}};
    PreferencesWindowController preferencesWindow{
        {layouts, desktop.preferences, binder, center, desktop.userNotifications},
        "PreferencesWindowController"};
};

TEST_F(TypingModeTest, EachShortcutPressTogglesThePanelAndSendsAnOpenedEvent) {
    EXPECT_EQ(controller.spotlight, nullptr);

    pressShortcut();
    EXPECT_TRUE(panel().isVisible());
    EXPECT_EQ(controller.spotlight, flow.spotlight());
    pressShortcut();
    EXPECT_FALSE(panel().isVisible());

    EXPECT_EQ(events("openedSpotlightTranslation"), 2);
    EXPECT_EQ(layouts.panels().size(), 1U);
}

// The desktop's trigger showed a translation just before: the panel's request, to the same
// translator, outlives the trigger popover's timeout.
TEST_F(TypingModeTest, ATriggersPopoverEndsAsThePanelOpensAndCancelsNothingOfIt) {
    capture.textUnderPointer = u"Good day";
    controller.translationTriggered();
    answer(0, "Guten Tag");
    openPanel();
    EXPECT_TRUE(desktop.log.contains("The trigger's popover ends: the typing panel opens"));
    typeAndPause(u"Hello");
    desktop.runLoop.runFor(controller.triggeredPopoverSeconds + 1);
    ASSERT_EQ(desktop.http.requestCount(), 2U);
    EXPECT_FALSE(desktop.http.wasCancelled(1));
    answer(1, "Hallo");
    EXPECT_EQ(details().stringValue(), u"Hallo");
}

TEST_F(TypingModeTest, APauseShowsTheTranslationIntoTheDestinationLanguage) {
    openPanel();
    typeAndPause(u"Hello");

    ASSERT_EQ(desktop.http.requestCount(), 1U);
    EXPECT_EQ(queryValue(0, "q"), "Hello");
    EXPECT_EQ(queryValue(0, "tl"), "de");
    EXPECT_EQ(events("madeSpotlightTranslation"), 1);

    // The reply reaches the panel only through the main queue.
    desktop.http.respondWithBody(0, "[[[\"Hallo\",\"Hello\",null,null,10]],null,\"en\"]");
    EXPECT_EQ(details().stringValue(), u"");
    desktop.runLoop.runUntilIdle();
    EXPECT_EQ(details().stringValue(), u"Hallo");
    EXPECT_EQ(panel().frame().size.height, 92);
}

TEST_F(TypingModeTest, TextsLongerThanThreeHundredUnitsAreCutBetweenCharacters) {
    const std::vector<std::pair<std::u16string, std::u16string>> cases{
        {std::u16string(300, u'a'), std::u16string(300, u'a')},
        {std::u16string(301, u'b'), std::u16string(300, u'b') + u"..."},
        {std::u16string(299, u'c') + u"\u00e9\u00e9", std::u16string(299, u'c') + u"\u00e9..."},
        {std::u16string(299, u'd') + u"\U0001F600", std::u16string(299, u'd') + u"..."},
        {std::u16string(299, u'e') + u"e\u0301", std::u16string(299, u'e') + u"..."},
    };
    openPanel();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        typeAndPause(cases[i].first);
        ASSERT_EQ(desktop.http.requestCount(), i + 1);
        EXPECT_EQ(queryValue(i, "q"), urlEncode(cases[i].second)) << i;
    }
}

TEST_F(TypingModeTest, DeletingAllTheInputHidesTheRowAndSendsNothing) {
    openPanel();
    typeAndPause(u"Hello");
    answer(0, "Hallo");

    typeAndPause(u"");

    EXPECT_EQ(events("madeSpotlightTranslation"), 2);
    EXPECT_EQ(desktop.http.requestCount(), 1U);
    EXPECT_EQ(details().stringValue(), u"");
    EXPECT_EQ(panel().frame().size.height, 42);
}

TEST_F(TypingModeTest, EnterPastesTheTranslationIntoTheFocusedApplication) {
    openPanel();
    typeAndPause(u"Hello");
    answer(0, "Hallo");

    input().pressEnter();

    EXPECT_FALSE(panel().isVisible());
    EXPECT_EQ(editor.text(), u"Dear Hallo");
    EXPECT_EQ(desktop.pasteboard.items(),
              std::vector<SimPasteboardItem>{SimPasteboard::stringItem(u"the user's")});
    EXPECT_EQ(events("pastedSpotlightTranslation"), 1);
    EXPECT_TRUE(desktop.log.contains("Pasted Hallo"));
}

TEST_F(TypingModeTest, EnterPastesIntoTheApplicationInFrontWhenThePanelOpened) {
    desktop.workspace.setRunningApplications({{editor.pid(), "org.example.editor", true}});
    auto& other = desktop.accessibility.addApplication(202, u"Other");
    other.addEditMenus();
    other.setDocument(u"", 0, 0);
    openPanel();
    typeAndPause(u"Hello");
    answer(0, "Hallo");
    // What the window manager names in front lags behind the panel's closing.
    desktop.accessibility.setFocusedApplication(&other);

    input().pressEnter();

    EXPECT_EQ(desktop.workspace.focusWaits(), std::vector<int>{editor.pid()});
    EXPECT_EQ(editor.text(), u"Dear Hallo");
    EXPECT_EQ(other.text(), u"");
    EXPECT_FALSE(desktop.log.contains("The keyboard focus did not come back to the application; "
                                      "pasting into it all the same"));
}

TEST_F(TypingModeTest, EnterPastesIntoTheElementThatHadTheFocusWhenThePanelOpened) {
    auto& window = editor.addWindow(u"Letter", {{100, 100}, {800, 600}});
    auto& view = editor.addTextView(window, {{120, 150}, {700, 500}}, true);
    editor.pasteItem().set(AXAttribute::enabled, {AXNumber{std::int64_t{0}}});
    openPanel();
    typeAndPause(u"Hello");
    answer(0, "Hallo");
    // Just back in front, the editor does not say yet which of its elements has the focus.
    editor.setFocusedElement(nullptr);

    input().pressEnter();

    EXPECT_EQ(editor.text(), u"Dear Hallo");
    EXPECT_EQ(view.pressCount(), 0);
    EXPECT_EQ(desktop.pasteboard.items(),
              std::vector<SimPasteboardItem>{SimPasteboard::stringItem(u"the user's")});
    EXPECT_TRUE(desktop.log.contains("Pasted Hallo"));
}

TEST_F(TypingModeTest, EnterThatPastesNothingSaysWhyAndSendsNoPastedEvent) {
    editor.pasteItem().set(AXAttribute::enabled, {AXNumber{std::int64_t{0}}});
    openPanel();
    typeAndPause(u"Hello");
    answer(0, "Hallo");

    input().pressEnter();

    EXPECT_FALSE(panel().isVisible());
    EXPECT_EQ(editor.text(), u"Dear ");
    EXPECT_EQ(events("pastedSpotlightTranslation"), 0);
    EXPECT_FALSE(desktop.log.contains("Pasted Hallo"));
    EXPECT_TRUE(desktop.log.contains(
        "Nothing pasted: Editor has no enabled Paste command and no focused element"));
}

TEST_F(TypingModeTest, EnterWithoutATranslationAsksForOneAtOnce) {
    openPanel();
    input().userEdits(u"Hello");

    input().pressEnter();
    ASSERT_EQ(desktop.http.requestCount(), 1U);
    EXPECT_EQ(events("pastedSpotlightTranslation"), 0);
    EXPECT_TRUE(panel().isVisible());

    // The pause still ends, and its request takes the place of the first.
    desktop.runLoop.runFor(0.5);
    EXPECT_EQ(desktop.http.requestCount(), 2U);
    EXPECT_TRUE(desktop.http.wasCancelled(0));
    EXPECT_EQ(events("madeSpotlightTranslation"), 2);
}

TEST_F(TypingModeTest, EnterAfterAFailureAsksAgainInsteadOfPastingTheErrorText) {
    openPanel();
    typeAndPause(u"Hello");
    fail(0);
    ASSERT_EQ(details().stringValue(), u"Error translating text");

    input().pressEnter();

    EXPECT_TRUE(panel().isVisible());
    EXPECT_EQ(editor.pasteItem().pressCount(), 0);
    EXPECT_EQ(events("pastedSpotlightTranslation"), 0);
    ASSERT_EQ(desktop.http.requestCount(), 2U);
    EXPECT_EQ(queryValue(1, "q"), "Hello");

    answer(1, "Hallo");
    input().pressEnter();
    EXPECT_EQ(editor.text(), u"Dear Hallo");
}

TEST_F(TypingModeTest, ALateTranslationFillsTheHiddenPanelUntilItOpensAgain) {
    openPanel();
    typeAndPause(u"Hello");
    pressShortcut();

    answer(0, "Hallo");
    EXPECT_FALSE(panel().isVisible());
    EXPECT_EQ(details().stringValue(), u"Hallo");
    EXPECT_EQ(panel().frame().size.height, 92);

    openPanel();
    EXPECT_EQ(details().stringValue(), u"");
    EXPECT_EQ(panel().frame().size.height, 42);
    EXPECT_TRUE(input().isWholeTextSelected());
}

TEST_F(TypingModeTest, FnHasNoEffectOnTheTypingMode) {
    constexpr FlagsChangedEvent fnDown{ModifierFlags::Function, 63};
    constexpr FlagsChangedEvent fnUp{0, 63};
    openPanel();
    typeAndPause(u"Hello");
    answer(0, "Hallo");
    input().userEdits(u"Hello again");

    controller.keyboardTapEvent(fnDown);
    desktop.runLoop.runFor(0.5);
    controller.keyboardTapEvent(fnUp);

    ASSERT_EQ(desktop.http.requestCount(), 2U);
    EXPECT_EQ(queryValue(1, "tl"), "de");
    EXPECT_TRUE(panel().isVisible());
    EXPECT_EQ(details().stringValue(), u"Hallo");
    EXPECT_EQ(panel().frame().size.height, 92);
}

} // namespace
} // namespace velquin
