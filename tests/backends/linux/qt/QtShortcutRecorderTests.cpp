#include "backends/linux/qt/QtLayoutWindow.h"
#include "backends/linux/qt/QtShortcutKeys.h"
#include "backends/linux/qt/QtWindowLayouts.h"
#include "backends/sim/SimLog.h"
#include "platform/ports/KeyEventPoster.h"
#include "platform/services/ShortcutArchive.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequenceEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace velquin {
namespace {

constexpr char key[] = "TypingModeKeyboardShortcut";

struct ShortcutPreferences : testing::Test {
    SimLog log;
    PreferencesStore preferences{log, std::nullopt};
    QtWindowLayouts layouts{preferences, log};
    std::vector<std::string> stored;
    std::optional<LoadedWindow> loaded;

    ShortcutPreferences() {
        layouts.onShortcutStored(
            [this](const std::string& storedKey) { stored.push_back(storedKey); });
        preferences.registerDefaults(
            {{key, archivedDataWithRootObject({49, ModifierFlags::Option})}});
    }

    void load() {
        loaded = layouts.loadWindow("PreferencesWindowController");
        ASSERT_TRUE(loaded.has_value());
        loaded->shortcutRecorders.at("typingModeShortcutView")->setAssociatedUserDefaultsKey(key);
    }
    QWidget& window() const { return dynamic_cast<QtLayoutWindow&>(*loaded->window).widget(); }
    QKeySequenceEdit& edit() const {
        return *window().findChild<QKeySequenceEdit*>(QStringLiteral("typingModeShortcutView"));
    }
    QLabel& message() const {
        return *window().findChild<QLabel*>(QStringLiteral("shortcutMessageLabel"));
    }
    void press(Qt::Key pressed, Qt::KeyboardModifiers held) const {
        QKeyEvent down(QEvent::KeyPress, pressed, held);
        QApplication::sendEvent(&edit(), &down);
        QKeyEvent up(QEvent::KeyRelease, pressed, held);
        QApplication::sendEvent(&edit(), &up);
    }
};

TEST_F(ShortcutPreferences, ShowsTheStoredShortcutInAHiddenWindow) {
    load();
    EXPECT_FALSE(loaded->window->isVisible());
    EXPECT_EQ(edit().keySequence(), QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key_Space)));
}

TEST_F(ShortcutPreferences, StoresTheRecordedShortcutAndClearsBackToTheDefault) {
    load();
    press(Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);

    // "VQKS", version 1, key code 17 (T), Control | Option.
    const PreferenceData controlOptionT{'V',  'Q',  'K', 'S', 1, 17, 0, 0x00,
                                        0x00, 0x0C, 0,   0,   0, 0,  0};
    EXPECT_EQ(preferences.dataForKey(key), controlOptionT);
    EXPECT_EQ(edit().keySequence(),
              QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::AltModifier, Qt::Key_T)));
    EXPECT_EQ(stored, std::vector<std::string>{key});

    window().findChild<QPushButton*>(QStringLiteral("clearShortcutButton"))->click();

    EXPECT_EQ(preferences.dataForKey(key), archivedDataWithRootObject({49, ModifierFlags::Option}));
    EXPECT_EQ(edit().keySequence(), QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key_Space)));
    EXPECT_EQ(stored, (std::vector<std::string>{key, key}));
}

TEST_F(ShortcutPreferences, AKeyWithoutACodeOrThatWouldTakeTypingFromOtherProgramsIsRefused) {
    load();
    const std::pair<Qt::Key, Qt::KeyboardModifiers> refused[] = {
        {Qt::Key_Print, Qt::ControlModifier},
        {Qt::Key_A, Qt::NoModifier},
        {Qt::Key_A, Qt::ShiftModifier},
        {Qt::Key_Space, Qt::NoModifier},
        {Qt::Key_Escape, Qt::NoModifier}};
    for (const auto& [pressed, held] : refused) {
        press(pressed, held);
        EXPECT_EQ(preferences.dataForKey(key),
                  archivedDataWithRootObject({49, ModifierFlags::Option}))
            << pressed;
        EXPECT_EQ(edit().keySequence(),
                  QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key_Space)))
            << pressed;
    }
    EXPECT_TRUE(stored.empty());

    press(Qt::Key_F5, Qt::NoModifier);
    EXPECT_EQ(preferences.dataForKey(key), archivedDataWithRootObject({96, 0}));
}

TEST_F(ShortcutPreferences, ShowsTheShortcutInUseUntilOneIsRecorded) {
    load();
    auto& recorder = *loaded->shortcutRecorders.at("typingModeShortcutView");
    const QKeySequence controlAltSpace(
        QKeyCombination(Qt::ControlModifier | Qt::AltModifier, Qt::Key_Space));
    recorder.showShortcutInUse(
        KeyboardShortcut{49, ModifierFlags::Control | ModifierFlags::Option});
    EXPECT_EQ(edit().keySequence(), controlAltSpace);
    // A refused key shows again what was shown, not the stored shortcut that does not work.
    press(Qt::Key_A, Qt::NoModifier);
    EXPECT_EQ(edit().keySequence(), controlAltSpace);
    EXPECT_EQ(preferences.dataForKey(key), archivedDataWithRootObject({49, ModifierFlags::Option}));

    press(Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(edit().keySequence(),
              QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::AltModifier, Qt::Key_T)));
    recorder.showShortcutInUse(std::nullopt);
    EXPECT_EQ(edit().keySequence(),
              QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::AltModifier, Qt::Key_T)));
}

TEST_F(ShortcutPreferences, ShowsWhatTheBinderReportsInWindowsLoadedBeforeAndAfter) {
    layouts.showShortcutMessage(u"Alt+Space is taken by another program");
    load();
    EXPECT_EQ(message().text(), "Alt+Space is taken by another program");
    EXPECT_FALSE(message().isHidden());

    layouts.showShortcutMessage(u"");
    EXPECT_TRUE(message().isHidden());
}

} // namespace
} // namespace velquin
