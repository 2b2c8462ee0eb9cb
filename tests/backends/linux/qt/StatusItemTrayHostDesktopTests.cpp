#include "ChildProcess.h"
#include "QtWait.h"
#include "TestDesktop.h"
#include "backends/linux/qt/QtStatusBar.h"
#include "backends/sim/SimLog.h"
#include "support/TemporaryDirectory.h"

#include <QApplication>
#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace velquin {
namespace {

using namespace std::chrono_literals;

// What a program writes, read while this process's event loop runs: the program may be asking
// this process over the bus meanwhile.
std::vector<std::string> linesOf(ChildProcess& program) {
    std::vector<std::string> lines;
    bool ended = false;
    waitUntil([&] {
        if (const auto line = program.readLine(20ms)) {
            lines.push_back(*line);
            return false;
        }
        ended = program.waitForExit(0ms).has_value();
        return ended;
    });
    // What it wrote just before it ended is still in the pipe.
    while (const auto line = program.readLine(20ms)) {
        lines.push_back(*line);
    }
    return lines;
}

// A display and a session bus of their own with no tray host at first, and this process's Qt on
// them, as Velquin starts before a desktop's panel does.
class StatusItemTrayHostTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        display_ = std::make_unique<TestDisplay>();
        bus_ = std::make_unique<TestSessionBus>(*display_);
        setenv("DISPLAY", display_->name().c_str(), 1);
        setenv("DBUS_SESSION_BUS_ADDRESS", bus_->address().c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        static int argc = 1;
        static char name[] = "velquin-tests";
        static char* argv[] = {name, nullptr};
        application_ = std::make_unique<QApplication>(argc, argv);
    }
    static void TearDownTestSuite() {
        application_.reset();
        bus_.reset();
        display_.reset();
    }

    std::unique_ptr<ChildProcess> startWatcher() {
        return std::make_unique<ChildProcess>(std::vector<std::string>{"/usr/bin/python3",
                                                                       VELQUIN_SNI_WATCHER_SCRIPT,
                                                                       "--lifetime", "60"},
                                              std::map<std::string, std::string>{}, 90s);
    }
    std::vector<std::string> trayMenu(const std::vector<std::string>& command) {
        std::vector<std::string> arguments{"bash", "-c", "exec >&$0; exec /usr/bin/python3 \"$@\"",
                                           "{fd}", VELQUIN_TRAY_MENU_SCRIPT};
        arguments.insert(arguments.end(), command.begin(), command.end());
        ChildProcess program(std::move(arguments), {}, 30s);
        return linesOf(program);
    }

    static inline std::unique_ptr<TestDisplay> display_;
    static inline std::unique_ptr<TestSessionBus> bus_;
    static inline std::unique_ptr<QApplication> application_;

    TemporaryDirectory folder;
    QtNamedImages images{QString::fromStdString(folder.path().string())};
    SimLog log;
    QtStatusBar statusBar{images, log, {}};
};

TEST_F(StatusItemTrayHostTest, AWatcherStartedLaterGetsTheItemWithItsMenuAndActions) {
    QImage image(22, 22, QImage::Format_ARGB32);
    image.fill(Qt::black);
    ASSERT_TRUE(image.save(QString::fromStdString((folder.path() / "Normal.png").string())));
    const auto item = statusBar.statusItemWithLength(VariableStatusItemLength);
    auto& statusItem = dynamic_cast<QtStatusItem&>(*item);
    int chosen = 0;
    auto menu = std::make_shared<Menu>();
    menu->addItem(std::make_shared<MenuItem>(
        u"English", [&](MenuItem&) { ++chosen; }, u""));
    statusItem.setMenu(menu);
    statusItem.setTitle(u"Velquin");
    statusItem.setImage(images.imageNamed("Normal"));
    // Nothing to show it yet; Qt must not be asked which kind of tray there is.
    waitUntil([] { return false; }, 300);
    EXPECT_EQ(statusItem.trayIcon(), nullptr);

    auto watcher = startWatcher();
    ASSERT_TRUE(waitUntil([&] { return statusItem.trayIcon() != nullptr; }));
    EXPECT_EQ(statusItem.trayIcon()->toolTip(), "Velquin");
    const auto shown = trayMenu({"show"});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rfind("English", 0), 0u) << shown[0];

    trayMenu({"click", "English"});
    EXPECT_TRUE(waitUntil([&] { return chosen == 1; }));

    // The panel restarts: the item comes back to the new watcher by itself.
    watcher.reset();
    watcher = startWatcher();
    EXPECT_EQ(trayMenu({"show"}).size(), 1u);
}

// Where the symbolic icon is installed the tray gets its name, to draw it in the panel's
// colours, and the drawing too, for trays that do not look names up.
TEST_F(StatusItemTrayHostTest, TheTrayGetsTheInstalledSymbolicIconsNameBesideTheDrawing) {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::white);
    ASSERT_TRUE(image.save(QString::fromStdString((folder.path() / "Normal.png").string())));
    TemporaryDirectory data;
    const auto icons = data.path() / "icons" / "hicolor" / "symbolic" / "apps";
    std::filesystem::create_directories(icons);
    std::filesystem::copy_file(VELQUIN_SYMBOLIC_ICON, icons / "org.velquin.Velquin-symbolic.svg");
    setenv("XDG_DATA_HOME", data.path().string().c_str(), 1);
    const QtNamedImages themed(QString::fromStdString(folder.path().string()),
                               {{"Normal", QStringLiteral("org.velquin.Velquin-symbolic")}});
    QtStatusBar themedBar(themed, log, {});
    const auto item = themedBar.statusItemWithLength(VariableStatusItemLength);
    item->setImage(themed.imageNamed("Normal"));
    unsetenv("XDG_DATA_HOME");

    auto watcher = startWatcher();
    const auto icon = trayMenu({"icon"});
    ASSERT_GE(icon.size(), 2U);
    EXPECT_EQ(icon.at(0), "org.velquin.Velquin-symbolic");
    EXPECT_NE(std::find(icon.begin(), icon.end(), "32x32"), icon.end()) << icon.size();
}

} // namespace
} // namespace velquin
