#include "app/SimulatedRun.h"
#include "typing/SpotlightLayout.h"

#include <gtest/gtest.h>

namespace velquin {
namespace {

using Event = RecordingAnalytics::Event;

void answer(SimulatedRun& run, std::size_t request, const std::string& translation) {
    run.desktop.http.respondWithBody(request, "[[[\"" + translation +
                                                  "\",\"Hello\",null,null,10]],null,\"en\"]");
    run.desktop.runLoop.runUntilIdle();
}

TEST(WholeApplicationTest, StartsFromOneCallAndTranslatesAGestureEndToEnd) {
    SimulatedRun run;
    run.desktop.preferences.setString("previouslyUsedLanguageCode", "de");
    run.start();

    run.startGesture();
    ASSERT_EQ(run.shell.popovers.popovers().size(), 1u);
    const auto& popover = *run.shell.popovers.popovers()[0];
    EXPECT_TRUE(popover.properties().isShown);
    EXPECT_EQ(popover.arrowPoint(), (Point{350, 400}));
    const auto field = run.app().popOverViewController->textField.lock();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->stringValue(), u"Hello");
    ASSERT_EQ(run.desktop.http.requestCount(), 1u);
    EXPECT_NE(run.desktop.http.request(0).url.find("&tl=de&"), std::string::npos);

    answer(run, 0, "Hallo");
    EXPECT_EQ(field->stringValue(), u"Hello");
    run.desktop.runLoop.runFor(0.3);
    EXPECT_EQ(field->attributedStringValue(), (AttributedString{u"Hallo", std::nullopt}));
    run.desktop.runLoop.runFor(0.3);
    EXPECT_EQ(field->alphaValue(), 1.0);
    EXPECT_EQ(run.analytics.events.back(), (Event{"translationHasBeenMade", 1, {}}));

    run.desktop.keyEvents.sendGlobal(Keys::leftControlUp);
    EXPECT_FALSE(popover.properties().isShown);
    EXPECT_FALSE(run.app().hasPopover());
    EXPECT_FALSE(run.shell.windows.windows().at(0)->properties().isVisible);
}

TEST(WholeApplicationTest, APopoverTheUserClickedAwayTakesTheRestOfItsGesture) {
    SimulatedRun run;
    run.start();
    run.startGesture();
    auto& first = *run.shell.popovers.popovers().at(0);
    first.closeByPlatform();
    EXPECT_TRUE(run.app().hasPopover());

    // A failed reply still lands in the closed popover's field, in grey.
    run.desktop.http.respondWithBody(0, "<html>unusual traffic</html>");
    run.desktop.runLoop.runFor(0.6);
    const auto field = run.app().popOverViewController->textField.lock();
    EXPECT_EQ(field->attributedStringValue(),
              (AttributedString{u"Unable to translate text.", NamedColor::Gray}));
    EXPECT_EQ(run.shell.popovers.popovers().size(), 1u);

    run.desktop.keyEvents.sendGlobal(Keys::leftControlUp);
    EXPECT_FALSE(run.app().hasPopover());
    run.startGesture();
    ASSERT_EQ(run.shell.popovers.popovers().size(), 2u);
    EXPECT_TRUE(run.shell.popovers.popovers()[1]->properties().isShown);
    EXPECT_EQ(run.shell.windows.windows().size(), 2u);
}

TEST(WholeApplicationTest, UnusableSettingsFailEveryTranslationWithoutSendingTheText) {
    SimulatedRun run;
    run.settings = Settings{};
    run.settings.unusableBecause = "Settings file settings.json is not JSON";
    run.start();

    run.startGesture();
    run.desktop.runLoop.runFor(0.6);
    EXPECT_EQ(run.desktop.http.requestCount(), 0u);
    const auto field = run.app().popOverViewController->textField.lock();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->attributedStringValue(),
              (AttributedString{u"Unable to translate text.", NamedColor::Gray}));
    EXPECT_TRUE(run.desktop.log.contains(
        "translateText: nothing sent: Settings file settings.json is not JSON"));
}

TEST(WholeApplicationTest, OptionSpaceOpensTheTypingPanelAndEnterPastesIntoTheFocusedEditor) {
    SimulatedRun run;
    run.realTypingMode = true;
    run.layouts.definePanelLayout("SpotlightWindowController", spotlightLayout());
    run.layouts.defineWindowLayout("PreferencesWindowController", {"typingModeShortcutView"});
    auto& editor = run.desktop.accessibility.addApplication(101, u"Editor");
    editor.addEditMenus();
    editor.setDocument(u"Dear ", 5, 0);
    run.desktop.accessibility.setFocusedApplication(&editor);
    run.desktop.preferences.setString("previouslyUsedLanguageCode", "de");
    run.desktop.preferences.setBool("HasBeenLaunchedBefore", true);
    run.start();

    run.binder.press({49, ModifierFlags::Option});
    const auto& panel = run.layouts.panels().at(0);
    ASSERT_TRUE(panel.panel->isVisible());
    ASSERT_NE(run.app().spotlight, nullptr);
    panel.textFields.at("inputTextField")->userEdits(u"Hello");
    run.desktop.runLoop.runFor(0.5);
    ASSERT_EQ(run.desktop.http.requestCount(), 1u);
    EXPECT_TRUE(run.desktop.http.request(0).url.ends_with("&tl=de&dt=t&q=Hello"));

    answer(run, 0, "Hallo");
    EXPECT_EQ(panel.textFields.at("detailsTextField")->stringValue(), u"Hallo");
    panel.textFields.at("inputTextField")->pressEnter();
    run.desktop.runLoop.runFor(1.0);
    EXPECT_FALSE(panel.panel->isVisible());
    EXPECT_EQ(editor.text(), u"Dear Hallo");
    EXPECT_EQ(run.analytics.events, (std::vector<Event>{{"openedSpotlightTranslation", 0, {}},
                                                        {"madeSpotlightTranslation", 0, {}},
                                                        {"pastedSpotlightTranslation", 0, {}}}));
    // Typing-mode requests are not the gesture's: the counter stays.
    EXPECT_EQ(run.app().getTranslationsCounter(), 0);
}

// A window manager that keeps Option-Space: Control-Option-Space opens the panel, the
// preferences window shows it, and the user hears of it once, at start.
TEST(WholeApplicationTest, AHeldOptionSpaceGivesWayToControlOptionSpaceAndTheUserIsToldOnce) {
    constexpr KeyboardShortcut optionSpace{49, ModifierFlags::Option};
    constexpr KeyboardShortcut controlOptionSpace{49,
                                                  ModifierFlags::Control | ModifierFlags::Option};
    SimulatedRun run;
    run.realTypingMode = true;
    run.layouts.definePanelLayout("SpotlightWindowController", spotlightLayout());
    run.layouts.defineWindowLayout("PreferencesWindowController", {"typingModeShortcutView"});
    run.desktop.preferences.setBool("HasBeenLaunchedBefore", true);
    run.binder.takeByAnotherProgram(optionSpace);
    run.start();

    const auto& delivered = run.desktop.userNotifications.delivered();
    ASSERT_EQ(delivered.size(), 1U);
    EXPECT_EQ(delivered.at(0).title, u"Velquin's typing panel opens with Ctrl+Alt+Space");
    EXPECT_TRUE(run.shell.alerts.shown().empty());
    run.binder.press(optionSpace);
    EXPECT_TRUE(run.layouts.panels().empty());
    run.binder.press(controlOptionSpace);
    ASSERT_EQ(run.layouts.panels().size(), 1U);
    EXPECT_TRUE(run.layouts.panels().at(0).panel->isVisible());

    run.app().showPreferencesWindow();
    const auto& recorder =
        *run.layouts.windows().at(0).shortcutRecorders.at("typingModeShortcutView");
    EXPECT_EQ(recorder.shownShortcut(), controlOptionSpace);
    run.binder.rebind();
    EXPECT_EQ(delivered.size(), 1U);
}

} // namespace
} // namespace velquin
