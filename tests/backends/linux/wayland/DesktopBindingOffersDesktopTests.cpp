// In a headless KWin or GNOME Shell session: the bindings Velquin offers are written where the
// desktop reads them, with the user's own kept, and the desktop takes them.
#include "backends/linux/system/DesktopBindingOffers.h"
#include "backends/linux/system/GnomeCustomKeybindings.h"
#include "backends/linux/system/KWinModifierOnlyShortcut.h"
#include "platform/services/StderrLog.h"
#include "platform/services/Text.h"

#include <QCoreApplication>
#include <QProcess>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string_view>

namespace velquin {
namespace {

BindingDesktop sessionDesktop() {
    const char* desktops = std::getenv("XDG_CURRENT_DESKTOP");
    return bindingDesktopFrom(desktops == nullptr ? "" : desktops, false);
}

std::string fileText(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

std::string gsettings(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("gsettings"), arguments);
    EXPECT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput().trimmed().toStdString();
}

TEST(DesktopBindingOffersDesktop, KWinTakesTheControlTapAndKwinrcKeepsTheRest) {
    if (sessionDesktop() != BindingDesktop::KDE) {
        GTEST_SKIP() << "not KWin";
    }
    const auto kwinrc = std::filesystem::path(std::getenv("XDG_CONFIG_HOME")) / "kwinrc";
    {
        std::ofstream(kwinrc, std::ios::app) << "\n[ModifierOnlyShortcuts]\n"
                                                "Meta=org.example.Launcher,/Launcher,"
                                                "org.example.Launcher,show\n";
    }
    const auto before = fileText(kwinrc);
    StderrLog log;
    DesktopBindingOffers offers(BindingDesktop::KDE, log, QDBusConnection::sessionBus(), kwinrc);
    const auto offer = offers.offer();
    ASSERT_TRUE(offer);
    EXPECT_TRUE(offer->addButton);

    // "now translates": KWin answered the call to read its configuration again.
    EXPECT_NE(toUtf8(offers.addBindings()).find("now translates"), std::string::npos);
    const auto after = fileText(kwinrc);
    EXPECT_EQ(after, kwinrcWithControlTap(before).text);
    EXPECT_NE(after.find("Meta=org.example.Launcher"), std::string::npos);
    EXPECT_FALSE(offers.offer());
}

TEST(DesktopBindingOffersDesktop, GnomeTakesTheShortcutsNextToTheUsersOwn) {
    if (sessionDesktop() != BindingDesktop::GNOME) {
        GTEST_SKIP() << "not GNOME";
    }
    const auto schema = QString::fromLatin1(gnomeMediaKeysSchema);
    const auto mine =
        QStringLiteral("/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/custom0/");
    const auto relocated = QString::fromLatin1(gnomeCustomKeybindingSchema) + ':' + mine;
    gsettings({"set", relocated, "command", "gnome-terminal"});
    gsettings({"set", relocated, "binding", "<Super>Return"});
    gsettings({"set", schema, "custom-keybindings", "['" + mine + "']"});

    StderrLog log;
    DesktopBindingOffers offers(BindingDesktop::GNOME, log, QDBusConnection::sessionBus(), {});
    const auto offer = offers.offer();
    ASSERT_TRUE(offer);
    EXPECT_NE(toUtf8(offers.addBindings()).find("Super+T now translates"), std::string::npos);

    std::string expected = "['" + mine.toStdString() + "'";
    for (const auto& binding : velquinGnomeKeybindings()) {
        expected += ", '" + binding.path + "'";
        const auto ours = QString::fromLatin1(gnomeCustomKeybindingSchema) + ':' +
                          QString::fromStdString(binding.path);
        EXPECT_EQ(gsettings({"get", ours, "command"}), gvariantStringText(binding.command));
        EXPECT_EQ(gsettings({"get", ours, "binding"}), gvariantStringText(binding.binding));
    }
    EXPECT_EQ(gsettings({"get", schema, "custom-keybindings"}), expected + "]");
    EXPECT_EQ(gsettings({"get", relocated, "command"}), "'gnome-terminal'");
    EXPECT_FALSE(offers.offer());
}

} // namespace
} // namespace velquin

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
