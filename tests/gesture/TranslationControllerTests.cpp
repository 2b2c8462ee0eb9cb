#include "gesture/GestureFixture.h"
#include "gesture/ShownTranslation.h"
#include "translate/UrlEncode.h"

namespace velquin {
namespace {

using Event = RecordingAnalytics::Event;
const std::u16string cancelledError = u"NSURLResponse's data is nil";
const AttributedString grayNoText{u"No text to translate", NamedColor::Gray};

using TranslationControllerTest = GestureFixture;

TEST_F(TranslationControllerTest, OneGestureFromCaptureToTranslation) {
    startGesture();
    ASSERT_EQ(popover.showings.size(), 1u);
    EXPECT_EQ(popover.showings[0].text, u"Hello");
    EXPECT_EQ(popover.showings[0].position, (Point{300, 400}));
    ASSERT_EQ(desktop.http.requestCount(), 1u);
    EXPECT_EQ(desktop.http.request(0).url,
              "https://example.test/translate_a/single?client=gtx&sl=auto&tl=de&dt=t&q=Hello");

    answer(0, "Hallo");
    EXPECT_EQ(controller.getTranslationsCounter(), 1);
    EXPECT_EQ(desktop.preferences.integerForKey("totalTranslationsMadeCounter"), 1);
    EXPECT_EQ(analytics.events, (std::vector<Event>{{"translationHasBeenMade", 1, {}}}));
    EXPECT_EQ(controller.lastTranslatedText, u"Hallo");
    EXPECT_EQ(popover.field, (AttributedString{u"Hallo", std::nullopt}));
    EXPECT_TRUE(desktop.log.contains("Hallo (src lang is en)"));

    sendAfter(0.5, Keys::leftControlUp);
    EXPECT_FALSE(popover.shown);
    EXPECT_FALSE(desktop.http.wasCancelled(0));
    EXPECT_EQ(controller.getTranslationsCounter(), 1);
}

TEST_F(TranslationControllerTest, NothingCapturedSaysSoInGrayAndSendsNothing) {
    controller.lastTranslatedText = u"earlier";
    capture.textUnderPointer.reset();
    startGesture();
    send(Keys::leftOptionDown);
    desktop.runLoop.runUntilIdle();

    ASSERT_EQ(popover.showings.size(), 1u);
    EXPECT_EQ(popover.showings[0].text, u"No text to translate");
    EXPECT_EQ(popover.field, grayNoText);
    EXPECT_EQ(desktop.http.requestCount(), 0u);
    EXPECT_EQ(controller.getTranslationsCounter(), 0);
    EXPECT_TRUE(controller.lastTranslatedText.empty());
    EXPECT_TRUE(capture.pastes.empty());
    EXPECT_TRUE(analytics.events.empty());
}

TEST_F(TranslationControllerTest, LongTextsAreCutBeforeTheCharacterThatCrossesTheLimit) {
    struct Case {
        const char* name;
        std::u16string captured;
        std::u16string expected;
    };
    const std::u16string limit(1500, u'a');
    const std::u16string belowLimit(1499, u'a');
    const std::u16string thumbsUp = u"\U0001F44D\U0001F3FD";
    const Case cases[] = {
        {"at the limit", limit, limit},
        {"one past", limit + u"b", limit + u"..."},
        {"a pair across the limit", belowLimit + u"\U0001F600", belowLimit + u"..."},
        {"a skin tone past the limit", belowLimit.substr(1) + thumbsUp,
         belowLimit.substr(1) + u"..."},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        capture.textUnderPointer = cases[i].captured;
        startGesture();
        sendAfter(0.1, Keys::leftControlUp);
        EXPECT_EQ(popover.showings.back().text, cases[i].expected) << cases[i].name;
        // What goes out is the text shown, whole characters only: no U+FFFD for a lone half.
        const auto url = desktop.http.request(i).url;
        EXPECT_EQ(url.substr(url.find("&q=") + 3), urlEncode(cases[i].expected)) << cases[i].name;
        EXPECT_EQ(url.find("%EF%BF%BD"), std::string::npos) << cases[i].name;
    }
}

TEST_F(TranslationControllerTest, AHugeTranslationIsShownCutButKeptWholeForThePaste) {
    const std::string segment = "ab\\u0000" + std::string(5'000'000, 'c');
    startGesture();
    desktop.http.respondWithBody(0, "[[[\"" + segment + "\",\"Hello\",null,null,10]],null,\"en\"]");
    desktop.runLoop.runUntilIdle();

    const std::u16string& shown = popover.field.string;
    ASSERT_EQ(shown.size(), shownTranslationLimit + 1);
    EXPECT_EQ(shown.substr(0, 4), u"ab\uFFFDc");
    EXPECT_EQ(shown.back(), u'\u2026');
    EXPECT_EQ(controller.lastTranslatedText.size(), 5'000'003u);
    EXPECT_EQ(controller.lastTranslatedText[2], u'\0');
    EXPECT_EQ(controller.getTranslationsCounter(), 1);
}

TEST_F(TranslationControllerTest, ReleaseBeforeTheReplyCountsTheCancelledRequest) {
    controller.lastTranslatedText = u"earlier";
    startGesture();
    sendAfter(0.2, Keys::leftControlUp);
    EXPECT_FALSE(popover.shown);
    EXPECT_TRUE(desktop.http.wasCancelled(0));

    desktop.runLoop.runUntilIdle();
    EXPECT_EQ(controller.getTranslationsCounter(), 1);
    EXPECT_EQ(analytics.events, (std::vector<Event>{{"translationError", 1, cancelledError}}));
    EXPECT_TRUE(controller.lastTranslatedText.empty());
    EXPECT_EQ(popover.field, (AttributedString{cancelledError, NamedColor::Gray}));
    EXPECT_TRUE(desktop.log.contains("Error: NSURLResponse's data is nil"));
}

TEST_F(TranslationControllerTest, FnDuringARunningRequestCountsBoth) {
    startGesture();
    capture.textUnderPointer = u"World";
    sendAfter(0.1, FlagsChangedEvent{ModifierFlags::Control | ModifierFlags::Function, 63});
    ASSERT_EQ(desktop.http.requestCount(), 2u);
    EXPECT_TRUE(desktop.http.wasCancelled(0));
    EXPECT_EQ(popover.showings.size(), 1u);

    answer(1, "Monde");
    EXPECT_EQ(analytics.events, (std::vector<Event>{{"translationError", 1, cancelledError},
                                                    {"translationHasBeenMade", 2, {}}}));
    EXPECT_EQ(popover.field.string, u"Monde");
    EXPECT_EQ(controller.lastTranslatedText, u"Monde");
}

TEST_F(TranslationControllerTest, OptionPastesTheLastSuccessfulTranslation) {
    startGesture();
    answer(0, "Hallo");
    sendAfter(0.5, Keys::leftControlUp);

    // The next gesture's reply is not in yet: the earlier translation goes in.
    startGesture();
    send(Keys::leftOptionDown);
    EXPECT_EQ(capture.pastes, (std::vector<std::u16string>{u"Hallo"}));

    desktop.http.respondWithBody(1, "<html>unusual traffic</html>");
    desktop.runLoop.runUntilIdle();
    EXPECT_EQ(popover.field, (AttributedString{u"Unable to translate text.", NamedColor::Gray}));
    send(Keys::leftOptionUp);
    send(Keys::leftOptionDown);
    EXPECT_EQ(capture.pastes.size(), 1u);
}

TEST_F(TranslationControllerTest, BooksInFrontIsCapturedFromTheReader) {
    desktop.workspace.setRunningApplications(
        {{1, "com.example.finder", false}, {2, "com.apple.iBooksX", true}});
    capture.booksText = u"A page";
    startGesture();
    EXPECT_EQ(capture.booksCaptures, 1);
    EXPECT_EQ(capture.elementCaptures, 0);
    EXPECT_TRUE(desktop.log.contains("Books is active"));
    EXPECT_EQ(popover.showings.at(0).text, u"A page");
}

TEST_F(TranslationControllerTest, TheFirstActiveApplicationDecidesWhetherBooksIsInFront) {
    struct Case {
        std::vector<RunningApplication> applications;
        bool booksActive;
    };
    const Case cases[] = {
        {{}, false},
        {{{1, "com.apple.iBooksX", false}}, false},
        {{{1, "com.example.editor", true}, {2, "com.apple.iBooksX", true}}, false},
        {{{1, "com.apple.iBooksX", true}, {2, "com.example.editor", true}}, true},
        {{{1, "com.apple.ibooksx", true}}, false},
    };
    for (const auto& c : cases) {
        desktop.workspace.setRunningApplications(c.applications);
        EXPECT_EQ(controller.isBooksAppActive(), c.booksActive);
    }
}

TEST_F(TranslationControllerTest, ReleaseDuringTheCaptureLeavesThePopoverOpen) {
    capture.duringCapture = [this] {
        capture.duringCapture = nullptr;
        send(Keys::leftControlUp);
    };
    startGesture();
    EXPECT_EQ(popover.hides, 1);
    EXPECT_TRUE(popover.shown);
    EXPECT_EQ(desktop.http.requestCount(), 1u);
    EXPECT_FALSE(controller.controlIsDoublePressed);

    // The next gesture writes into the popover still set instead of opening one.
    startGesture();
    EXPECT_EQ(popover.showings.size(), 1u);
    answer(1, "Hallo");
    EXPECT_EQ(popover.field.string, u"Hallo");
}

TEST_F(TranslationControllerTest, AnImmediateFailureStillWaitsForTheMainQueue) {
    controller.currentDstLanguageCode = "d|e";
    startGesture();
    EXPECT_EQ(controller.getTranslationsCounter(), 0);
    EXPECT_EQ(popover.field.string, u"Hello");

    desktop.runLoop.runUntilIdle();
    EXPECT_EQ(controller.getTranslationsCounter(), 1);
    EXPECT_EQ(popover.field.string, u"NSURL is nil. Malformed textToTranslate or targetLang?");
}

} // namespace
} // namespace velquin
