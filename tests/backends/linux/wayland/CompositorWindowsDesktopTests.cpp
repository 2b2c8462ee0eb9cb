// Run inside a headless Wayland session (wayland-session.sh for sway and KWin, gnome-session.sh
// for GNOME Shell): the compositor's windows as Velquin reads them, with a native mousepad and an
// X client (xterm) on the screen.
#include "backends/linux/wayland/CompositorChoice.h"
#include "backends/linux/wayland/GnomeShellExtensionOffer.h"
#include "backends/linux/wayland/KWinWindowsScript.h"
#include "backends/linux/wayland/ShellExtensionBindingOffer.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace velquin {
namespace {

struct RecordedLog final : Log {
    void write(std::string_view line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
};

struct RecordedNotifications final : UserNotifications {
    void deliver(const UserNotification& notification) override {
        delivered.push_back(notification);
    }
    std::vector<UserNotification> delivered;
};

template <typename Done> bool pumpUntil(Done done, int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return done();
}

const CompositorWindow* windowOf(const CompositorScene& scene, qint64 pid) {
    for (const auto& window : scene.windows) {
        if (window.pid == pid) {
            return &window;
        }
    }
    return nullptr;
}

bool onGnomeShell() {
    const char* desktop = std::getenv("XDG_CURRENT_DESKTOP");
    return desktop != nullptr && std::string_view(desktop).find("GNOME") != std::string_view::npos;
}

class CompositorWindowsDesktop : public testing::Test {
protected:
    void TearDown() override {
        for (QProcess* process : {&editor_, &terminal_}) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(5000);
            }
        }
    }

    void startApplications() {
        auto native = QProcessEnvironment::systemEnvironment();
        native.insert(QStringLiteral("GDK_BACKEND"), QStringLiteral("wayland"));
        editor_.setProcessEnvironment(native);
        editor_.start(QStringLiteral("mousepad"), {});
        ASSERT_TRUE(editor_.waitForStarted());
        terminal_.start(QStringLiteral("xterm"), {});
        ASSERT_TRUE(terminal_.waitForStarted());
    }

    // A window is listed as it maps, before its size is known.
    static bool placed(const CompositorWindow* window) {
        return window != nullptr && window->frame.size.width > 0;
    }

    // The scene once both applications' windows show in it, sized.
    std::optional<CompositorScene> sceneWithApplications(CompositorWindows& source) {
        std::optional<CompositorScene> found;
        pumpUntil(
            [&] {
                CompositorAnswer answer = source.scene();
                auto* scene = std::get_if<CompositorScene>(&answer);
                if (scene && placed(windowOf(*scene, editor_.processId())) &&
                    placed(windowOf(*scene, terminal_.processId()))) {
                    found = std::move(*scene);
                }
                return found.has_value();
            },
            60000);
        return found;
    }

    QDBusConnection bus_ = QDBusConnection::sessionBus();
    QProcess editor_;
    QProcess terminal_;
};

TEST_F(CompositorWindowsDesktop, TellsTheNativeAndTheXWindowsAndThePointerWhereItCan) {
    auto source = compositorWindowsForSession(bus_);
    ASSERT_TRUE(source) << "no window source for this session";
    startApplications();
    const auto scene = sceneWithApplications(*source);
    ASSERT_TRUE(scene) << "the compositor never listed mousepad and xterm";

    const CompositorWindow* editor = windowOf(*scene, editor_.processId());
    const CompositorWindow* terminal = windowOf(*scene, terminal_.processId());
    EXPECT_FALSE(editor->xwayland);
    EXPECT_TRUE(terminal->xwayland);
    for (const CompositorWindow* window : {editor, terminal}) {
        EXPECT_GT(window->frame.size.width, 100);
        EXPECT_GT(window->frame.size.height, 50);
        // The buffer holds the frame: a shadow lies around it, a server's title bar outside it.
        EXPECT_LE(window->buffer.size.width + window->buffer.size.height,
                  window->frame.size.width + window->frame.size.height + 400);
    }
    int active = 0;
    for (const auto& window : scene->windows) {
        active += window.active ? 1 : 0;
    }
    EXPECT_LE(active, 1);

    EXPECT_EQ(source->tellsPointer(), source->name() != "sway");
    EXPECT_EQ(scene->pointer.has_value(), source->tellsPointer());
    if (scene->pointer) {
        EXPECT_GE(scene->pointer->x, 0);
        EXPECT_GE(scene->pointer->y, 0);
        EXPECT_LT(scene->pointer->x, 1280);
        EXPECT_LT(scene->pointer->y, 800);
    }
}

// Moves the pointer with the input the compositor itself delivers; false where there is none.
bool movePointer(std::string_view compositor, int x, int y) {
    QProcess input;
    if (compositor == "KWin") {
        input.start(QStringLiteral(VELQUIN_FAKE_INPUT), {});
        input.write(QStringLiteral("move %1 %2\n").arg(x).arg(y).toUtf8());
        input.closeWriteChannel();
    } else if (compositor == "GNOME Shell") {
        input.start(QStringLiteral(VELQUIN_GNOME_INPUT),
                    {QStringLiteral("move"), QString::number(x), QString::number(y)});
    } else {
        return false;
    }
    return input.waitForFinished(20000) && input.exitCode() == 0;
}

TEST_F(CompositorWindowsDesktop, ThePointerIsWhereTheCompositorPutIt) {
    auto source = compositorWindowsForSession(bus_);
    ASSERT_TRUE(source);
    if (!source->tellsPointer()) {
        GTEST_SKIP() << source->name() << " cannot tell the pointer";
    }
    for (const Point target : {Point{300, 200}, Point{1001, 650}}) {
        ASSERT_TRUE(
            movePointer(source->name(), static_cast<int>(target.x), static_cast<int>(target.y)));
        std::optional<Point> told;
        EXPECT_TRUE(pumpUntil(
            [&] {
                CompositorAnswer answer = source->scene();
                const auto* scene = std::get_if<CompositorScene>(&answer);
                told = scene ? scene->pointer : std::nullopt;
                return told == target;
            },
            10000))
            << "told " << (told ? told->x : -1) << "," << (told ? told->y : -1);
    }
}

TEST_F(CompositorWindowsDesktop, KWinTakesAnswersOnlyFromKWinAndUnloadsItsScript) {
    auto source = compositorWindowsForSession(bus_);
    if (!source || source->name() != "KWin") {
        GTEST_SKIP() << "not KWin";
    }
    ASSERT_TRUE(std::holds_alternative<CompositorScene>(source->scene()));

    // Another client of the bus poses as the script with a scene of its own.
    auto impostor =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("impostor"));
    auto call = QDBusMessage::createMethodCall(
        bus_.baseService(), QString::fromUtf8(kwinAnswerPath.data()),
        QString::fromUtf8(kwinAnswerInterface.data()), QString::fromUtf8(kwinAnswerMethod.data()));
    call << QStringLiteral(R"({"request": 2, "pointer": [1, 1], "windows": []})");
    QDBusPendingCall pending = impostor.asyncCall(call, 5000);
    ASSERT_TRUE(pumpUntil([&] { return pending.isFinished(); }, 10000));
    EXPECT_EQ(pending.error().type(), QDBusError::AccessDenied);
    QDBusConnection::disconnectFromBus(QStringLiteral("impostor"));

    const CompositorAnswer after = source->scene();
    ASSERT_TRUE(std::holds_alternative<CompositorScene>(after));
    EXPECT_NE(std::get<CompositorScene>(after).pointer, (Point{1, 1}));

    source.reset();
    auto loaded = QDBusMessage::createMethodCall(
        QStringLiteral("org.kde.KWin"), QStringLiteral("/Scripting"),
        QStringLiteral("org.kde.kwin.Scripting"), QStringLiteral("isScriptLoaded"));
    loaded << QStringLiteral("velquin-windows");
    const QDBusMessage reply = bus_.call(loaded);
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage);
    EXPECT_FALSE(reply.arguments().front().toBool());
    for (const auto& entry : std::filesystem::directory_iterator(std::getenv("XDG_RUNTIME_DIR"))) {
        EXPECT_EQ(entry.path().filename().string().rfind("velquin-kwin-windows-", 0),
                  std::string::npos)
            << entry.path() << " left behind";
    }
}

// The desktop's keys, offered once the extension is no more to offer.
struct DesktopKeysOffer final : DesktopBindings {
    std::optional<DesktopBindingOffer> offer() override {
        return DesktopBindingOffer{u"Keys...", u"", std::nullopt};
    }
    std::u16string addBindings() override { return u""; }
};

TEST(GnomeShellExtensionOfferDesktop, FindsItsExtensionRunningOrInstallsItWhenTheUserAccepts) {
    if (!onGnomeShell()) {
        GTEST_SKIP() << "not GNOME Shell";
    }
    const std::filesystem::path userExtensions =
        std::filesystem::path(std::getenv("XDG_DATA_HOME")) / "gnome-shell" / "extensions";
    const bool preinstalled =
        std::filesystem::exists(userExtensions / std::string(shellExtensionUuid));
    // Without its extension running GNOME Shell tells nothing: no source.
    EXPECT_EQ(compositorWindowsForSession(QDBusConnection::sessionBus()) == nullptr, !preinstalled);
    RecordedLog log;
    RecordedNotifications notifications;
    const ShellExtensionPlaces places{VELQUIN_SHELL_EXTENSIONS, userExtensions.string()};
    if (preinstalled) {
        // The session installed and enabled it before the shell started.
        EXPECT_EQ(offerShellExtension(QDBusConnection::sessionBus(), places, log, notifications),
                  ShellExtensionOutcome::running);
        EXPECT_TRUE(log.lines.empty());
        EXPECT_TRUE(notifications.delivered.empty());
        return;
    }
    // Offered in the menu before the desktop's keys, and installed only when the user accepts.
    DesktopKeysOffer keys;
    ShellExtensionBindingOffer offers(keys, QDBusConnection::sessionBus(), places, log,
                                      notifications);
    const auto offered = offers.offer();
    ASSERT_TRUE(offered);
    EXPECT_EQ(offered->menuTitle, u"Find Text Under the Pointer...");
    EXPECT_FALSE(std::filesystem::exists(userExtensions / std::string(shellExtensionUuid)));
    EXPECT_NE(offers.addBindings().find(u"Log out"), std::u16string::npos);
    EXPECT_EQ(offers.offer()->menuTitle, u"Keys...");
    EXPECT_TRUE(std::filesystem::is_regular_file(userExtensions / std::string(shellExtensionUuid) /
                                                 "extension.js"));
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("keyboard focus"), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[1].find("next login"), std::string::npos) << log.lines[1];
    ASSERT_EQ(notifications.delivered.size(), 1u);
    EXPECT_NE(notifications.delivered[0].message.find(u"Log out"), std::u16string::npos);
    QProcess settings;
    settings.start(QStringLiteral("gsettings"),
                   {QStringLiteral("get"), QStringLiteral("org.gnome.shell"),
                    QStringLiteral("enabled-extensions")});
    ASSERT_TRUE(settings.waitForFinished(10000));
    EXPECT_TRUE(settings.readAllStandardOutput().contains(shellExtensionUuid.data()));
}

} // namespace
} // namespace velquin

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
