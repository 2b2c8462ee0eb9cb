#include "backends/linux/qt/QtMenuRendering.h"

#include <gtest/gtest.h>

namespace velquin {
namespace {

std::shared_ptr<MenuItem> item(std::u16string title, MenuItem::Action action = nullptr) {
    return std::make_shared<MenuItem>(std::move(title), std::move(action), u"");
}

struct Model {
    std::shared_ptr<Menu> menu = std::make_shared<Menu>();
    std::shared_ptr<Menu> languages = std::make_shared<Menu>();
    std::shared_ptr<MenuItem> english;
    std::shared_ptr<MenuItem> french;
    std::vector<std::u16string> chosen;

    Model() {
        const auto choose = [this](MenuItem& sender) { chosen.push_back(sender.title()); };
        english = item(u"English", choose);
        french = item(u"French & Co", choose);
        languages->addItem(english);
        languages->addItem(french);
        auto destination = item(u"Destination");
        destination->setSubmenu(languages);
        menu->addItem(destination);
        menu->addItem(item(u"Heading"));
        menu->addItem(MenuItem::separatorItem());
        menu->addItem(std::make_shared<MenuItem>(
            u"Quit", [](MenuItem&) {}, u"q"));
        english->setState(MenuItemState::On);
    }
};

TEST(QtMenuRendering, ShowsTitlesSubmenusSeparatorsChecksAndNoKeyEquivalents) {
    Model model;
    QMenu menu;
    QtMenuRendering rendering(menu);
    rendering.setModel(model.menu);

    const auto actions = menu.actions();
    ASSERT_EQ(actions.size(), 4);
    EXPECT_EQ(actions[0]->text(), "Destination");
    ASSERT_NE(actions[0]->menu(), nullptr);
    EXPECT_TRUE(actions[0]->isEnabled());
    EXPECT_EQ(actions[1]->text(), "Heading");
    EXPECT_FALSE(actions[1]->isEnabled()) << "no action and no submenu";
    EXPECT_TRUE(actions[2]->isSeparator());
    EXPECT_EQ(actions[3]->text(), "Quit");
    EXPECT_TRUE(actions[3]->shortcut().isEmpty());

    const auto languages = actions[0]->menu()->actions();
    ASSERT_EQ(languages.size(), 2);
    EXPECT_TRUE(languages[0]->isChecked());
    EXPECT_FALSE(languages[1]->isChecked());
    EXPECT_EQ(languages[1]->text(), "French && Co") << "shown with a literal ampersand";
}

TEST(QtMenuRendering, ChoosingAnItemPerformsItsActionWithItAsSender) {
    Model model;
    QMenu menu;
    QtMenuRendering rendering(menu);
    int afterActions = 0;
    rendering.setAfterAction([&] { ++afterActions; });
    rendering.setModel(model.menu);

    menu.actions()[0]->menu()->actions()[1]->trigger();
    EXPECT_EQ(model.chosen, std::vector<std::u16string>{u"French & Co"});
    EXPECT_EQ(afterActions, 1);
}

TEST(QtMenuRendering, RefreshUpdatesTitlesAndChecksInPlace) {
    Model model;
    QMenu menu;
    QtMenuRendering rendering(menu);
    rendering.setModel(model.menu);
    QAction* destination = menu.actions()[0];
    QAction* french = destination->menu()->actions()[1];

    model.english->setState(MenuItemState::Off);
    model.french->setState(MenuItemState::On);
    model.menu->items()[0]->setTitle(u"FR Destination Language");
    rendering.refresh();

    ASSERT_EQ(menu.actions()[0], destination) << "the same actions, not a rebuilt menu";
    EXPECT_EQ(destination->text(), "FR Destination Language");
    EXPECT_TRUE(french->isChecked());
    EXPECT_FALSE(destination->menu()->actions()[0]->isChecked());

    // A change in a submenu alone is seen too.
    EXPECT_TRUE(rendering.isCurrent());
    model.french->setTitle(u"Français");
    EXPECT_FALSE(rendering.isCurrent());
    rendering.refresh();
    EXPECT_EQ(french->text(), "Français");
    EXPECT_TRUE(rendering.isCurrent());
}

TEST(QtMenuRendering, ANewModelOrNewItemsRebuildTheMenu) {
    Model model;
    QMenu menu;
    QtMenuRendering rendering(menu);
    rendering.setModel(model.menu);

    auto reduced = std::make_shared<Menu>();
    reduced->addItem(item(u"Make trusted", [](MenuItem&) {}));
    rendering.setModel(reduced);
    ASSERT_EQ(menu.actions().size(), 1);
    EXPECT_EQ(menu.actions()[0]->text(), "Make trusted");

    reduced->addItem(item(u"Quit", [](MenuItem&) {}));
    rendering.refresh();
    ASSERT_EQ(menu.actions().size(), 2);
    EXPECT_EQ(menu.actions()[1]->text(), "Quit");

    rendering.setModel(model.menu);
    EXPECT_EQ(menu.actions().size(), 4);
}

} // namespace
} // namespace velquin
