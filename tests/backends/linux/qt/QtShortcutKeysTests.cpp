#include "backends/linux/qt/QtShortcutKeys.h"
#include "platform/ports/KeyEventPoster.h"

#include <QKeySequence>
#include <gtest/gtest.h>

namespace velquin {
namespace {

constexpr std::uint64_t shift = 0x20000;

struct KeyCase {
    QKeyCombination combination;
    KeyboardShortcut shortcut;
    // Whether the shortcut shows as this same combination again.
    bool showsAsRecorded;
};

TEST(QtShortcutKeys, MapsQtKeysToKeyCodesAndModifierFlags) {
    const KeyCase cases[] = {
        {QKeyCombination(Qt::AltModifier, Qt::Key_Space), {49, ModifierFlags::Option}, true},
        {QKeyCombination(Qt::ControlModifier | Qt::AltModifier, Qt::Key_T),
         {17, ModifierFlags::Control | ModifierFlags::Option},
         true},
        {QKeyCombination(Qt::MetaModifier | Qt::ShiftModifier, Qt::Key_F1),
         {122, ModifierFlags::Command | shift},
         true},
        {QKeyCombination(Qt::ControlModifier, Qt::Key_QuoteLeft),
         {50, ModifierFlags::Control},
         true},
        {QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_5),
         {87, ModifierFlags::Control},
         true},
        {QKeyCombination(Qt::ControlModifier, Qt::Key_5), {23, ModifierFlags::Control}, true},
        {QKeyCombination(Qt::ShiftModifier | Qt::ControlModifier, Qt::Key_Exclam),
         {18, ModifierFlags::Control | shift},
         false},
        {QKeyCombination(Qt::AltModifier, Qt::Key_Escape),
         {KeyCode::Escape, ModifierFlags::Option},
         true},
    };
    for (const auto& [combination, shortcut, showsAsRecorded] : cases) {
        SCOPED_TRACE(QKeySequence(combination).toString().toStdString());
        EXPECT_EQ(keyboardShortcutFor(combination), shortcut);
        const auto shown = keyCombinationFor(shortcut);
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(*shown == combination, showsAsRecorded);
        EXPECT_EQ(keyboardShortcutFor(*shown), shortcut);
    }
}

TEST(QtShortcutKeys, KeysWithoutACodeHaveNoShortcut) {
    EXPECT_FALSE(keyboardShortcutFor(QKeyCombination(Qt::ControlModifier, Qt::Key_Print)));
    EXPECT_FALSE(keyCombinationFor({10, 0}));
}

} // namespace
} // namespace velquin
