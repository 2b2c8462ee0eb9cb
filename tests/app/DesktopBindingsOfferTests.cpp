#include "app/SimulatedRun.h"

#include <gtest/gtest.h>

namespace velquin {
namespace {

// Offers what a test scripts and counts the additions.
class ScriptedBindings final : public DesktopBindings {
public:
    std::optional<DesktopBindingOffer> offer() override { return offered; }
    std::u16string addBindings() override {
        ++additions;
        offered.reset();
        return u"Added.";
    }

    std::optional<DesktopBindingOffer> offered =
        DesktopBindingOffer{u"Bind Keys...", u"This adds a line.", u"Add"};
    int additions = 0;
};

struct OfferRun {
    OfferRun() {
        run.desktopBindings = &bindings;
        run.desktop.preferences.setBool("HasBeenLaunchedBefore", true);
    }
    MenuItem* offerItem() {
        const auto& settings = *run.shownItem(0).submenu();
        for (const auto& item : settings.items()) {
            if (item->title() == u"Bind Keys...") {
                return item.get();
            }
        }
        return nullptr;
    }

    ScriptedBindings bindings;
    SimulatedRun run;
};

TEST(DesktopBindingsOfferTest, NothingIsAddedUnlessTheUserSaysYes) {
    OfferRun offer;
    offer.run.start();
    auto* item = offer.offerItem();
    ASSERT_NE(item, nullptr);

    offer.run.shell.alerts.answerNext(AlertResponse::Alternate);
    item->performAction();
    EXPECT_EQ(offer.bindings.additions, 0);
    ASSERT_EQ(offer.run.shell.alerts.shown().size(), 1u);
    EXPECT_EQ(offer.run.shell.alerts.shown()[0],
              (Alert{u"Bind Keys", u"This adds a line.", u"Add", u"Cancel", std::nullopt}));

    offer.run.shell.alerts.answerNext(AlertResponse::Default);
    item->performAction();
    EXPECT_EQ(offer.bindings.additions, 1);
    ASSERT_EQ(offer.run.shell.alerts.shown().size(), 3u);
    EXPECT_EQ(offer.run.shell.alerts.shown()[2].informativeText, u"Added.");

    // Once they are there, the item only says so.
    item->performAction();
    EXPECT_EQ(offer.bindings.additions, 1);
    EXPECT_EQ(offer.run.shell.alerts.shown().back().messageText, u"Velquin's keys are in place");
}

TEST(DesktopBindingsOfferTest, AnOfferWithoutAButtonOnlyTellsWhatToAdd) {
    OfferRun offer;
    offer.bindings.offered->addButton.reset();
    offer.run.start();
    offer.offerItem()->performAction();
    EXPECT_EQ(offer.bindings.additions, 0);
    EXPECT_EQ(
        offer.run.shell.alerts.shown().back(),
        (Alert{u"Bind Keys", u"This adds a line.", std::nullopt, std::nullopt, std::nullopt}));
}

TEST(DesktopBindingsOfferTest, TheMenuHasNoItemWhereNothingIsOffered) {
    OfferRun offer;
    offer.bindings.offered.reset();
    offer.run.start();
    EXPECT_EQ(offer.offerItem(), nullptr);
    EXPECT_EQ(offer.run.shownItem(0).submenu()->items().size(), 3u);
}

} // namespace
} // namespace velquin
