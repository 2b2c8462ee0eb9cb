#include "app/SimulatedRun.h"
#include "backends/linux/system/LinuxDesktopWording.h"
#include "platform/services/Text.h"

#include <gtest/gtest.h>

namespace velquin {
namespace {

SimPlatformWording::Words wordsOf(const PlatformWording& wording) {
    return {wording.optionKeyName(), wording.optionKeySymbol(), wording.startAtLoginItemTitle(),
            wording.accessibilityAccessDirections(), wording.keyMonitorFailureAdvice()};
}

void addTitles(const Menu& menu, std::vector<std::u16string>& texts) {
    for (const auto& item : menu.items()) {
        texts.push_back(item->title());
        if (item->submenu()) {
            addTitles(*item->submenu(), texts);
        }
    }
}

void addAlertTexts(const SimAlerts& alerts, std::vector<std::u16string>& texts) {
    for (const auto& alert : alerts.shown()) {
        texts.push_back(alert.messageText);
        texts.push_back(alert.informativeText);
    }
}

// Every alert and menu title of the program in runs that show them all, with the Linux
// desktop's words: the welcome and the consent declined, then the monitor that failed.
std::vector<std::u16string> textsShownOnLinux() {
    const LinuxDesktopWording linux;
    std::vector<std::u16string> texts;

    SimulatedRun declined;
    declined.shell.wording.words = wordsOf(linux);
    declined.shell.processTrust.setTrusted(false);
    declined.shell.alerts.answerNext(AlertResponse::Default);
    declined.shell.alerts.answerNext(AlertResponse::Alternate);
    declined.start();
    addAlertTexts(declined.shell.alerts, texts);
    addTitles(*declined.app().statusItemMenuAppTrusted, texts);
    addTitles(*declined.app().statusItemMenuAppNotTrusted, texts);

    SimulatedRun monitorRefused;
    monitorRefused.shell.wording.words = wordsOf(linux);
    monitorRefused.desktop.preferences.setBool("HasBeenLaunchedBefore", true);
    monitorRefused.desktop.keyEvents.refuseMonitors(true);
    monitorRefused.start();
    addAlertTexts(monitorRefused.shell.alerts, texts);
    return texts;
}

TEST(LinuxDesktopWordingTest, NoTextShownOnLinuxNamesAThingOfMacOS) {
    const auto texts = textsShownOnLinux();
    // The welcome, the consent dialog and its refusal, the monitor failure.
    ASSERT_GE(texts.size(), 8u);
    for (const std::u16string_view macOS :
         {u"OS X", u"Option", u"\u2325", u"\u2318", u"System Preferences", u"Security & Privacy",
          u"Accessibility application", u"antivirus", u"Finder", u"Dock"}) {
        for (const auto& text : texts) {
            EXPECT_EQ(text.find(macOS), std::u16string::npos)
                << toUtf8(macOS) << " in: " << toUtf8(text);
        }
    }
}

TEST(LinuxDesktopWordingTest, TheKeyIsAltAndTheLoginItemSaysWhatItDoes) {
    const auto texts = textsShownOnLinux();
    const auto shown = [&texts](std::u16string_view text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    EXPECT_TRUE(shown(u"Start Velquin at login"));
    EXPECT_TRUE(shown(u"Velquin would like to listen to Control and Alt key presses"));
    EXPECT_TRUE(shown(u"Velquin couldn't register Control and Alt shortcuts"));
    EXPECT_TRUE(texts.at(1).ends_with(u"while holding Control by pressing Alt"))
        << toUtf8(texts.at(1));
}

} // namespace
} // namespace velquin

namespace velquin {
namespace {

TEST(LinuxDesktopWordingTest, TheTextsSayWhatWorksInTheSession) {
    struct Case {
        LinuxSession session;
        std::vector<std::u16string_view> said;
        std::vector<std::u16string_view> notSaid;
    };
    const Case cases[] = {
        {{SessionKind::x11, Compositor::none, "xcb"},
         {u"XInput 2.2"},
         {u"Wayland", u"GTK 4", u"--translate"}},
        {{SessionKind::waylandWithXWayland, Compositor::kwin, "xcb"},
         {u"In this Wayland session", u"GTK 3 and Qt applications and from X11 applications",
          u"GTK 4", u"velquin --translate", u"KDE's System Settings", u"at-spi2-core"},
         {u"XInput", u"X11 session"}},
        {{SessionKind::waylandWithXWayland, Compositor::gnomeShell, "xcb"},
         {u"GNOME's Settings"},
         {u"X11 session"}},
        {{SessionKind::waylandOnly, Compositor::sway, "wayland"},
         {u"from GTK 3 and Qt applications.", u"sway's configuration"},
         {u"X11 applications", u"XInput"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(sessionDescription(c.session));
        const LinuxDesktopWording wording(c.session);
        const auto texts =
            wording.accessibilityAccessDirections() + u"\n" + wording.keyMonitorFailureAdvice();
        EXPECT_TRUE(wording.accessibilityAccessDirections().starts_with(u"To do so"));
        for (const auto said : c.said) {
            EXPECT_NE(texts.find(said), std::u16string::npos) << toUtf8(said);
        }
        for (const auto notSaid : c.notSaid) {
            EXPECT_EQ(texts.find(notSaid), std::u16string::npos) << toUtf8(notSaid);
        }
    }
}

} // namespace
} // namespace velquin
