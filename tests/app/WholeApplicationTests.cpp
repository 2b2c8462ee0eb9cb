#include "app/SimulatedRun.h"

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

} // namespace
} // namespace velquin
