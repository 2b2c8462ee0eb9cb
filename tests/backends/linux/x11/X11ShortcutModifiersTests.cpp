#include "backends/linux/x11/X11ShortcutModifiers.h"

#include <gtest/gtest.h>

namespace velquin {
namespace {

constexpr std::uint64_t shift = 0x20000;
constexpr std::uint64_t control = 0x40000;
constexpr std::uint64_t option = 0x80000;
constexpr std::uint64_t command = 0x100000;
constexpr std::uint64_t function = 0x800000;
// The X core protocol's values, spelled out: its headers' macros clash with the test framework.
constexpr std::uint16_t shiftMask = 1 << 0;
constexpr std::uint16_t controlMask = 1 << 2;
constexpr std::uint16_t mod1Mask = 1 << 3;
constexpr std::uint16_t mod4Mask = 1 << 6;
constexpr std::uint32_t spaceKeySym = 0x20;
constexpr std::uint32_t kKeySym = 0x6b;

TEST(X11ShortcutModifiersTest, EachFlagHasItsOwnXModifier) {
    EXPECT_EQ(x11ModifierMask(option), mod1Mask);
    EXPECT_EQ(x11ModifierMask(control), controlMask);
    EXPECT_EQ(x11ModifierMask(shift), shiftMask);
    EXPECT_EQ(x11ModifierMask(command), mod4Mask);
    EXPECT_EQ(x11ModifierMask(option | shift | function),
              static_cast<std::uint16_t>(mod1Mask | shiftMask));
}

TEST(X11ShortcutModifiersTest, NamesTheShortcutAsLinuxDoes) {
    EXPECT_EQ(x11ShortcutName(option, spaceKeySym), "Alt+Space");
    EXPECT_EQ(x11ShortcutName(command | shift | control, kKeySym), "Ctrl+Shift+Super+K");
}

} // namespace
} // namespace velquin
