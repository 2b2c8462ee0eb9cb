#include "app/SimulatedRun.h"
#include "platform/services/Text.h"

#include <functional>
#include <gtest/gtest.h>

namespace velquin {
namespace {

std::vector<std::u16string> titlesOf(const Menu& menu) {
    std::vector<std::u16string> titles;
    for (const auto& item : menu.items()) {
        titles.push_back(item->isSeparatorItem() ? u"-" : item->title());
    }
    return titles;
}

TEST(StatusMenuTest, TheFullMenuItemByItem) {
    SimulatedRun run;
    run.desktop.preferences.setBool("HasBeenLaunchedBefore", true);
    run.start();
    auto& app = run.app();
    ASSERT_EQ(run.statusItem().menu(), app.statusItemMenuAppTrusted);
    const auto& items = app.statusItemMenuAppTrusted->items();

    const std::u16string gb = u"\U0001F1EC\U0001F1E7";
    EXPECT_EQ(titlesOf(*app.statusItemMenuAppTrusted),
              (std::vector<std::u16string>{u"My Velquin", gb + u" Destination Language",
                                           gb + u" Alternative Destination Language", u"-",
                                           u"Quit Velquin"}));
    EXPECT_EQ(items[1], app.destLanguageMenuItem);
    EXPECT_EQ(items[2], app.destLanguageMenuItem2);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(items[i]->hasAction()) << i;
        EXPECT_NE(items[i]->submenu(), nullptr) << i;
    }
    EXPECT_TRUE(items[3]->isSeparatorItem());
    EXPECT_TRUE(items[4]->hasAction());
    EXPECT_EQ(items[4]->submenu(), nullptr);

    const auto& settings = *items[0]->submenu();
    EXPECT_EQ(titlesOf(settings),
              (std::vector<std::u16string>{u"Check for updates...", u"Autostart when OS X starts",
                                           u"Keyboard Preferences..."}));
    for (const auto& item : settings.items()) {
        EXPECT_TRUE(item->hasAction());
        EXPECT_EQ(item->submenu(), nullptr);
    }
    EXPECT_EQ(settings.items()[1]->state(), MenuItemState::Off);
}

TEST(StatusMenuTest, TheReducedMenuHoldsTrustAndQuit) {
    SimulatedRun run;
    run.shell.processTrust.setTrusted(false);
    run.start();
    ASSERT_EQ(run.statusItem().menu(), run.app().statusItemMenuAppNotTrusted);
    EXPECT_EQ(titlesOf(*run.app().statusItemMenuAppNotTrusted),
              (std::vector<std::u16string>{u"Make Velquin trusted", u"Quit Velquin"}));
}

TEST(StatusMenuTest, EachLanguageSubmenuHoldsTheCatalogueAsItsOwnItems) {
    SimulatedRun run;
    run.start();
    const auto& destination = *run.app().destLanguageMenuItem->submenu();
    const auto& alternative = *run.app().destLanguageMenuItem2->submenu();
    ASSERT_EQ(destination.items().size(), 38u);
    ASSERT_EQ(alternative.items().size(), 38u);
    EXPECT_EQ(destination.items().front()->title(), u"\U0001F1F5\U0001F1F8 Arabic");
    EXPECT_EQ(destination.items().back()->title(), u"\U0001F1FB\U0001F1F3 Vietnamese");
    EXPECT_EQ(titlesOf(destination), titlesOf(alternative));
    for (std::size_t i = 0; i < 38; ++i) {
        EXPECT_NE(destination.items()[i], alternative.items()[i]);
        EXPECT_TRUE(destination.items()[i]->hasAction());
        EXPECT_FALSE(destination.items()[i]->isSeparatorItem());
    }
}

TEST(StatusMenuTest, NoItemOfEitherMenuHasAKeyEquivalent) {
    SimulatedRun run;
    run.start();
    std::size_t visited = 0;
    const std::function<void(const Menu&)> visit = [&](const Menu& menu) {
        for (const auto& item : menu.items()) {
            ++visited;
            EXPECT_TRUE(item->keyEquivalent().empty()) << toUtf8(item->title());
            if (item->submenu()) {
                visit(*item->submenu());
            }
        }
    };
    visit(*run.app().statusItemMenuAppTrusted);
    visit(*run.app().statusItemMenuAppNotTrusted);
    EXPECT_EQ(visited, 5u + 3u + 38u + 38u + 2u);
}

TEST(StatusMenuTest, TheStatusItemIsTwentyPointsWideWithSmallImages) {
    SimulatedRun run;
    run.start();
    auto& item = run.statusItem();
    const Image normal{"LightAndDarkIcon", {17, 17}};
    const Image inverted{"AppIcon-Inverted-32", {17, 17}};
    EXPECT_EQ(item.length(), 20);
    EXPECT_EQ(item.title(), u"");
    EXPECT_EQ(item.image(), normal);
    EXPECT_EQ(item.alternateImage(), inverted);
    EXPECT_EQ(item.shownImage(), normal);
    item.openMenu();
    EXPECT_EQ(item.shownImage(), inverted);
    item.closeMenu();
    EXPECT_EQ(item.shownImage(), normal);
}

TEST(StatusMenuTest, AMissingImageLeavesTheItemItsWidthAndMenu) {
    SimulatedRun run;
    run.shell.images.removeImage("LightAndDarkIcon");
    run.start();
    auto& item = run.statusItem();
    EXPECT_FALSE(item.image());
    EXPECT_EQ(item.alternateImage(), (Image{"AppIcon-Inverted-32", {17, 17}}));
    EXPECT_EQ(item.length(), 20);
    EXPECT_EQ(item.menu(), run.app().statusItemMenuAppTrusted);
}

} // namespace
} // namespace velquin
