#include "QtWait.h"
#include "backends/linux/qt/QtStatusBar.h"
#include "backends/sim/SimLog.h"
#include "support/TemporaryDirectory.h"

#include <QImage>
#include <gtest/gtest.h>

namespace velquin {
namespace {

std::shared_ptr<MenuItem> item(std::u16string title, MenuItem::Action action) {
    return std::make_shared<MenuItem>(std::move(title), std::move(action), u"");
}

struct StatusItemOnQt : testing::Test {
    TemporaryDirectory folder;
    QtNamedImages images{QString::fromStdString(folder.path().string())};
    SimLog log;
    QtStatusBar statusBar{images, log};
    std::shared_ptr<StatusItem> item_ = statusBar.statusItemWithLength(VariableStatusItemLength);
    QtStatusItem& statusItem = dynamic_cast<QtStatusItem&>(*item_);

    std::shared_ptr<Menu> full = std::make_shared<Menu>();
    std::shared_ptr<Menu> reduced = std::make_shared<Menu>();

    StatusItemOnQt() {
        for (const char* name : {"Normal", "Inverted"}) {
            QImage image(32, 32, QImage::Format_ARGB32);
            image.fill(name[0] == 'N' ? Qt::black : Qt::white);
            image.save(QString::fromStdString((folder.path() / name).string()) + ".png");
        }
        // Choosing either item swaps to the other menu, as trust changes do.
        full->addItem(item(u"English", [this](MenuItem& sender) {
            sender.setState(MenuItemState::On);
            statusItem.setMenu(reduced);
        }));
        reduced->addItem(item(u"Make trusted", [this](MenuItem&) { statusItem.setMenu(full); }));
    }

    QStringList shownTitles() {
        QStringList titles;
        for (const QAction* action : statusItem.menu().actions()) {
            titles.append(action->text());
        }
        return titles;
    }
};

TEST_F(StatusItemOnQt, ImagesComeFromTheFolderByName) {
    const auto normal = images.imageNamed("Normal");
    ASSERT_TRUE(normal);
    EXPECT_EQ(normal->size, (Size{32, 32}));
    EXPECT_FALSE(images.imageNamed("Missing"));

    statusItem.setImage(normal);
    statusItem.setAlternateImage(images.imageNamed("Inverted"));
    EXPECT_FALSE(statusItem.image().isNull());
}

TEST_F(StatusItemOnQt, ShowsTheMenuSetAndSwapsMenusFromTheirOwnActions) {
    statusItem.setMenu(full);
    ASSERT_TRUE(waitUntil([&] { return shownTitles() == QStringList{"English"}; }));

    statusItem.menu().actions()[0]->trigger();
    ASSERT_TRUE(waitUntil([&] { return shownTitles() == QStringList{"Make trusted"}; }));

    statusItem.menu().actions()[0]->trigger();
    ASSERT_TRUE(waitUntil([&] { return shownTitles() == QStringList{"English"}; }));
    EXPECT_TRUE(statusItem.menu().actions()[0]->isChecked()) << "the state set by the action";
}

TEST_F(StatusItemOnQt, ChangesMadeToTheModelShowWhenTheMenuOpens) {
    statusItem.setMenu(full);
    ASSERT_TRUE(waitUntil([&] { return shownTitles() == QStringList{"English"}; }));
    full->items()[0]->setTitle(u"German");
    emit statusItem.menu().aboutToShow();
    EXPECT_EQ(shownTitles(), QStringList{"German"});
}

} // namespace
} // namespace velquin
