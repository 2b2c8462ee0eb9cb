#include "QtWait.h"
#include "backends/linux/qt/QtStatusBar.h"
#include "backends/sim/SimLog.h"
#include "support/TemporaryDirectory.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>

namespace velquin {
namespace {

using namespace std::chrono_literals;

std::shared_ptr<MenuItem> item(std::u16string title, MenuItem::Action action) {
    return std::make_shared<MenuItem>(std::move(title), std::move(action), u"");
}

struct StatusItemOnQt : testing::Test {
    TemporaryDirectory folder;
    QtNamedImages images{QString::fromStdString(folder.path().string())};
    SimLog log;
    QtStatusBar statusBar{images, log, {}};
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

// An environment variable set for the life of the object, then put back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::string& value)
        : name_(name) {
        if (const char* previous = std::getenv(name)) {
            previous_ = previous;
        }
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnvironment() {
        if (previous_) {
            setenv(name_, previous_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
    std::optional<std::string> previous_;
};

// A build folder's copy has no installed icon: a name no theme has would show as a missing icon
// in some trays, so the name is given only once the icon is installed.
TEST(QtNamedImagesTest, AnImageGoesByItsSymbolicIconsNameOnlyWhereThatIsInstalled) {
    TemporaryDirectory images;
    TemporaryDirectory data;
    QImage drawing(32, 32, QImage::Format_ARGB32);
    drawing.fill(Qt::white);
    ASSERT_TRUE(drawing.save(QString::fromStdString((images.path() / "Normal.png").string())));
    const ScopedEnvironment dataHome("XDG_DATA_HOME", data.path().string());
    const ScopedEnvironment dataDirs("XDG_DATA_DIRS", (data.path() / "none").string());
    const QtNamedImages named(QString::fromStdString(images.path().string()),
                              {{"Normal", QStringLiteral("velquin-test-symbolic")}});
    const auto normal = named.imageNamed("Normal");
    ASSERT_TRUE(normal);

    const QIcon uninstalled = named.icon(*normal);
    EXPECT_FALSE(uninstalled.isNull());
    EXPECT_EQ(uninstalled.name(), QString());

    const auto folder = data.path() / "icons" / "hicolor" / "symbolic" / "apps";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "velquin-test-symbolic.svg") << "<svg/>";
    const QIcon installed = named.icon(*normal);
    EXPECT_EQ(installed.name(), "velquin-test-symbolic");
    // Everyone who does not look the name up gets the drawing.
    EXPECT_EQ(installed.pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32), drawing);
    EXPECT_EQ(installed.availableSizes(), QList<QSize>{QSize(32, 32)});

    EXPECT_EQ(QtNamedImages(QString::fromStdString(images.path().string())).icon(*normal).name(),
              QString())
        << "an image without a symbolic icon";
}

// A status bar on a desktop that hosts no tray (the offscreen platform has none), whose
// notifications are kept and never shown.
struct StatusBarWithoutTray : testing::Test {
    TemporaryDirectory folder;
    QtNamedImages images{QString::fromStdString(folder.path().string())};
    SimLog log;
    std::vector<UserNotification> delivered;
    std::function<void()> whenNotShown;
    const UserNotification notice{u"No tray", u"Install one."};
    QtStatusBar statusBar{
        images,
        log,
        {[this](const UserNotification& notification, std::function<void()> notShown) {
             delivered.push_back(notification);
             whenNotShown = std::move(notShown);
         },
         notice, 50ms}};

    QStringList windowMenuTitles() {
        emit statusBar.menuWindow().menu().aboutToShow();
        QStringList titles;
        for (const QAction* action : statusBar.menuWindow().menu().actions()) {
            titles.append(action->text());
        }
        return titles;
    }
};

TEST_F(StatusBarWithoutTray, TheUserIsToldOnceAfterTheWaitAndInTheWindowWhenNothingShowedIt) {
    const auto item = statusBar.statusItemWithLength(VariableStatusItemLength);
    if (dynamic_cast<QtStatusItem&>(*item).trayIcon()) {
        GTEST_SKIP() << "this machine's session hosts a tray";
    }
    EXPECT_TRUE(delivered.empty()) << "the tray may be starting still";
    ASSERT_TRUE(waitUntil([&] { return !delivered.empty(); }));
    EXPECT_EQ(delivered.at(0), notice);
    EXPECT_FALSE(statusBar.menuWindow().window().isVisible()) << "the notification may show";

    whenNotShown();
    EXPECT_TRUE(statusBar.menuWindow().window().isVisible());
    EXPECT_EQ(statusBar.menuWindow().noticeText(), "No tray\nInstall one.");

    const auto another = statusBar.statusItemWithLength(VariableStatusItemLength);
    waitUntil([] { return false; }, 200);
    EXPECT_EQ(delivered.size(), 1U);
    ASSERT_FALSE(log.lines().empty());
    EXPECT_NE(log.lines().at(0).find("No system tray is available"), std::string::npos);
}

// Asked for before the status item exists (velquin --preferences at start), the window waits for
// it; then its menu is the item's, whichever model the item shows when the menu opens.
TEST_F(StatusBarWithoutTray, TheMenuWindowOpensTheStatusItemsMenuAsItIsNow) {
    statusBar.showMenuWindow();
    EXPECT_FALSE(statusBar.menuWindow().window().isVisible());
    const auto made = statusBar.statusItemWithLength(VariableStatusItemLength);
    auto& statusItem = dynamic_cast<QtStatusItem&>(*made);
    if (statusItem.trayIcon()) {
        GTEST_SKIP() << "this machine's session hosts a tray";
    }
    EXPECT_TRUE(statusBar.menuWindow().window().isVisible());
    EXPECT_EQ(statusBar.menuWindow().noticeText(), "No tray\nInstall one.");
    EXPECT_EQ(statusBar.menuWindow().menuButton().menu(), &statusBar.menuWindow().menu());

    auto full = std::make_shared<Menu>();
    auto reduced = std::make_shared<Menu>();
    full->addItem(item(u"English", [&](MenuItem&) { statusItem.setMenu(reduced); }));
    reduced->addItem(item(u"Make trusted", nullptr));
    statusItem.setMenu(full);
    ASSERT_TRUE(waitUntil([&] { return statusItem.menuModel() == full; }));
    ASSERT_EQ(windowMenuTitles(), QStringList{"English"});

    statusBar.menuWindow().menu().actions().at(0)->trigger();
    ASSERT_TRUE(waitUntil([&] { return statusItem.menuModel() == reduced; }));
    EXPECT_EQ(windowMenuTitles(), QStringList{"Make trusted"});
    full->items().at(0)->setTitle(u"German");
    statusItem.setMenu(full);
    ASSERT_TRUE(waitUntil([&] { return statusItem.menuModel() == full; }));
    EXPECT_EQ(windowMenuTitles(), QStringList{"German"});
}

// A tray that appears ends the notice: before the wait nothing is said, and after it the window
// no longer says it, even where the notification server's "not shown" comes late.
TEST(TrayAbsenceNoticeTest, ATrayThatAppearsEndsIt) {
    StatusMenuWindow window([] { return std::shared_ptr<Menu>(); });
    int delivered = 0;
    std::function<void()> whenNotShown;
    const NoTrayTelling telling{[&](const UserNotification&, std::function<void()> notShown) {
                                    ++delivered;
                                    whenNotShown = std::move(notShown);
                                },
                                {u"No tray", u"Install one."},
                                50ms};

    TrayAbsenceNotice beforeTheWait(telling, window);
    beforeTheWait.trayMissing();
    beforeTheWait.trayFound();
    waitUntil([] { return false; }, 200);
    EXPECT_EQ(delivered, 0);

    TrayAbsenceNotice afterTheWindow(telling, window);
    afterTheWindow.trayMissing();
    ASSERT_TRUE(waitUntil([&] { return delivered == 1; }));
    whenNotShown();
    EXPECT_EQ(window.noticeText(), "No tray\nInstall one.");
    afterTheWindow.trayFound();
    EXPECT_EQ(window.noticeText(), QString());

    TrayAbsenceNotice lateAnswer(telling, window);
    window.window().hide();
    lateAnswer.trayMissing();
    ASSERT_TRUE(waitUntil([&] { return delivered == 2; }));
    lateAnswer.trayFound();
    whenNotShown();
    EXPECT_FALSE(window.window().isVisible());
}

} // namespace
} // namespace velquin
