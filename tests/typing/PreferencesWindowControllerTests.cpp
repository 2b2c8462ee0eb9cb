#include "backends/sim/SimLog.h"
#include "backends/sim/SimShortcutBinder.h"
#include "backends/sim/SimUserNotifications.h"
#include "backends/sim/SimWindowLayouts.h"
#include "platform/ports/KeyEvents.h"
#include "platform/services/ShortcutArchive.h"
#include "support/TemporaryDirectory.h"
#include "typing/PreferencesWindowController.h"
#include "typing/TypingModeNotifications.h"

#include <gtest/gtest.h>
#include <optional>

namespace velquin {
namespace {

constexpr char shortcutKey[] = "TypingModeKeyboardShortcut";
constexpr KeyboardShortcut optionSpace{49, ModifierFlags::Option};
constexpr KeyboardShortcut controlOptionSpace{49, ModifierFlags::Control | ModifierFlags::Option};
constexpr KeyboardShortcut controlOptionT{17, ModifierFlags::Control | ModifierFlags::Option};

// One run of the program as far as the shortcut goes, over a preferences file that outlives it.
struct Launch {
    Launch(Log& log, const std::filesystem::path& file, NotificationCenter& center,
           UserNotifications& notifications)
        : preferences(log, file)
        , layouts(preferences, log)
        , binder(preferences, log)
        , controller({layouts, preferences, binder, center, notifications},
                     "PreferencesWindowController") {
        layouts.defineWindowLayout("PreferencesWindowController", {"typingModeShortcutView"});
    }
    SimShortcutRecorder& recorder() const {
        return *layouts.windows().at(0).shortcutRecorders.at("typingModeShortcutView");
    }

    PreferencesStore preferences;
    SimWindowLayouts layouts;
    SimShortcutBinder binder;
    PreferencesWindowController controller;
};

class ShortcutPreferencesTest : public ::testing::Test {
protected:
    ShortcutPreferencesTest() {
        center.addObserverForName(openTypingModeNotification, nullptr,
                                  [this](const Notification& notification) {
                                      EXPECT_EQ(notification.object, nullptr);
                                      EXPECT_TRUE(notification.userInfo.empty());
                                      ++opens;
                                  });
        launch.emplace(log, file, center, notifications);
    }

    void relaunch() {
        ASSERT_TRUE(launch->preferences.synchronize());
        launch.reset();
        launch.emplace(log, file, center, notifications);
    }
    // Start-up loads the window without showing it.
    void startUp() { ASSERT_NE(launch->controller.window(), nullptr); }
    void press(const KeyboardShortcut& shortcut) { launch->binder.press(shortcut); }

    SimLog log;
    TemporaryDirectory directory;
    std::filesystem::path file = directory.path() / "preferences.json";
    NotificationCenter center;
    SimUserNotifications notifications;
    int opens = 0;
    std::optional<Launch> launch;
};

TEST_F(ShortcutPreferencesTest, LoadingTheWindowBindsOptionSpaceAsADefaultOnly) {
    press(optionSpace);
    EXPECT_EQ(opens, 0);

    startUp();
    press(optionSpace);
    press(optionSpace);

    EXPECT_EQ(opens, 2);
    EXPECT_FALSE(launch->layouts.windows().at(0).window->isVisible());
    EXPECT_EQ(launch->recorder().shownShortcut(), optionSpace);
    EXPECT_TRUE(notifications.delivered().empty());
    // Nothing of it reaches the user's own preferences.
    relaunch();
    EXPECT_EQ(launch->preferences.objectForKey(shortcutKey), std::nullopt);
}

TEST_F(ShortcutPreferencesTest, ARecordedShortcutReplacesOptionSpaceAcrossLaunches) {
    startUp();
    launch->recorder().record(controlOptionT);
    press(optionSpace);
    EXPECT_EQ(opens, 0);
    press(controlOptionT);
    EXPECT_EQ(opens, 1);

    relaunch();
    startUp();
    EXPECT_EQ(launch->recorder().shownShortcut(), controlOptionT);
    press(optionSpace);
    press(controlOptionT);
    EXPECT_EQ(opens, 2);
}

TEST_F(ShortcutPreferencesTest, ShowingTheWindowSetsNothingUpAgain) {
    startUp();
    launch->controller.showWindow();
    launch->controller.showWindow();

    const auto& window = *launch->layouts.windows().at(0).window;
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.properties().isKeyWindow);
    EXPECT_EQ(launch->layouts.windows().size(), 1U);
    EXPECT_EQ(launch->binder.bindingCount(), 1U);
    press(optionSpace);
    EXPECT_EQ(opens, 1);
}

TEST_F(ShortcutPreferencesTest, AnUnreadableStoredShortcutFallsBackToOptionSpace) {
    launch->preferences.setData(shortcutKey, {0xde, 0xad});
    startUp();

    press(optionSpace);
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(launch->recorder().shownShortcut(), optionSpace);
    EXPECT_TRUE(log.contains("The keyboard shortcut stored under TypingModeKeyboardShortcut is "
                             "unreadable; using its default"));
}

TEST_F(ShortcutPreferencesTest, ATakenDefaultGivesWayToControlOptionSpaceAndTheUserIsToldOnce) {
    launch->binder.takeByAnotherProgram(optionSpace);
    startUp();

    press(optionSpace);
    EXPECT_EQ(opens, 0);
    press(controlOptionSpace);
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(launch->recorder().shownShortcut(), controlOptionSpace);
    EXPECT_EQ(notifications.delivered(),
              (std::vector<UserNotification>{
                  {u"Velquin's typing panel opens with Ctrl+Alt+Space",
                   u"The shortcut Alt+Space is taken by another program; Ctrl+Alt+Space works in "
                   u"its place. You can record another shortcut in Keyboard Preferences, in "
                   u"Velquin's menu."}}));

    // Rebinding after a recording is the window's to show, not a notification's.
    launch->binder.rebind();
    launch->controller.showWindow();
    EXPECT_EQ(notifications.delivered().size(), 1U);
    EXPECT_EQ(launch->recorder().shownShortcut(), controlOptionSpace);

    launch->recorder().record(controlOptionT);
    launch->binder.rebind();
    EXPECT_EQ(launch->recorder().shownShortcut(), controlOptionT);
    press(controlOptionT);
    EXPECT_EQ(opens, 2);
    EXPECT_EQ(notifications.delivered().size(), 1U);
}

TEST_F(ShortcutPreferencesTest, WithNothingBoundTheUserHearsWhichShortcutFailed) {
    struct Case {
        const char* name;
        std::optional<KeyboardShortcut> recorded;
        std::vector<KeyboardShortcut> taken;
        std::u16string message;
    };
    const Case cases[] = {
        {"a recorded shortcut has no stand-in",
         controlOptionT,
         {controlOptionT},
         u"The shortcut Ctrl+Alt+Key17 is taken by another program. You can record one in "
         u"Keyboard Preferences, in Velquin's menu."},
        {"the default and its stand-in are both taken",
         std::nullopt,
         {optionSpace, controlOptionSpace},
         u"Alt+Space cannot open it. The shortcut Ctrl+Alt+Space is taken by another program. "
         u"You can record one in Keyboard Preferences, in Velquin's menu."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        relaunch();
        if (c.recorded) {
            launch->preferences.setData(shortcutKey, archivedDataWithRootObject(*c.recorded));
        }
        for (const auto& shortcut : c.taken) {
            launch->binder.takeByAnotherProgram(shortcut);
        }
        const auto before = notifications.delivered().size();
        startUp();

        for (const auto& shortcut : {optionSpace, controlOptionSpace, controlOptionT}) {
            press(shortcut);
        }
        EXPECT_EQ(opens, 0);
        EXPECT_EQ(launch->recorder().shownShortcut(), c.recorded.value_or(optionSpace));
        ASSERT_EQ(notifications.delivered().size(), before + 1);
        EXPECT_EQ(notifications.delivered().back(),
                  (UserNotification{u"Velquin's typing panel has no shortcut", c.message}));
        launch->preferences.removeObjectForKey(shortcutKey);
    }
}

} // namespace
} // namespace velquin
