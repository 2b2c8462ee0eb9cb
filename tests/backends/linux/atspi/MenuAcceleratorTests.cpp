#include "backends/linux/atspi/MenuAccelerator.h"

#include <gtest/gtest.h>

namespace velquin {
namespace {

// GTK's "mnemonic;mnemonic-path;accelerator", of which the last field counts, and Qt's shortcut
// alone.
TEST(MenuAcceleratorTest, ReadsTheAcceleratorOfGtkAndQtKeyBindings) {
    struct Case {
        const char* binding;
        std::optional<std::u16string> character;
        std::int64_t modifiers;
    };
    const Case cases[] = {
        {"c;<Alt>e:c;<Primary>c", u"C", 0},
        {"p;<Alt>e:p;<Primary>v", u"V", 0},
        {"w;<Alt>f:w;<Primary><Shift>n", u"N", MenuModifier::shift},
        {"o;<Alt>e:r:o;<Primary><Alt>u", u"U", MenuModifier::option},
        {"x;;<Primary><Super>x", u"X", MenuModifier::control},
        {"u;<Alt>e:m:u;<Alt>Up", std::nullopt, MenuModifier::option | MenuModifier::noCommand},
        {"d;<Alt>e:d;Delete", std::nullopt, MenuModifier::noCommand},
        {"c;;c", u"C", MenuModifier::noCommand},
        {"Ctrl+V", u"V", 0},
        {"Ctrl+c", u"C", 0},
        {"Ctrl+Shift+V", u"V", MenuModifier::shift},
        {"Shift+Ctrl+Z", u"Z", MenuModifier::shift},
        {"Ctrl+Alt+V", u"V", MenuModifier::option},
        {"Meta+Ctrl+V", u"V", MenuModifier::control},
        // Two shortcuts: the first is the one the menu shows.
        {"Ctrl+V, Shift+Ins", u"V", 0},
        {"Ctrl++", u"+", 0},
        {"Ctrl+;", u";", 0},
        {"Shift+Ins", std::nullopt, MenuModifier::shift | MenuModifier::noCommand},
        {"F11", std::nullopt, MenuModifier::noCommand},
        {"V", u"V", MenuModifier::noCommand},
    };
    for (const auto& c : cases) {
        const auto accelerator = parseMenuAccelerator(c.binding);
        ASSERT_TRUE(accelerator) << c.binding;
        EXPECT_EQ(accelerator->character, c.character) << c.binding;
        EXPECT_EQ(accelerator->modifiers, c.modifiers) << c.binding;
    }
}

TEST(MenuAcceleratorTest, BindingsWithoutAnAcceleratorGiveNone) {
    for (const char* binding : {"", "m;<Alt>e:m;", "<Alt>f;<Alt>f;", "c;<Alt>e:c", "c;;<Primary>",
                                "c;;<Primary c", "Ctrl+", "Ctrl+Shift+"}) {
        EXPECT_FALSE(parseMenuAccelerator(binding)) << binding;
    }
}

} // namespace
} // namespace velquin
