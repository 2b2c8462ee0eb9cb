#include "backends/linux/system/GlobalShortcutsPortalAnswers.h"
#include "platform/ports/ModifierFlags.h"

#include <gtest/gtest.h>

namespace velquin {
namespace {

constexpr std::uint16_t space = 49;
constexpr std::uint16_t keyT = 17;

TEST(GlobalShortcutsPortalAnswersTest, TriggersAreWrittenAsThePortalReadsThem) {
    EXPECT_EQ(portalTrigger({space, ModifierFlags::Option}), "ALT+space");
    EXPECT_EQ(portalTrigger({space, ModifierFlags::Option | ModifierFlags::Control}),
              "CTRL+ALT+space");
    EXPECT_EQ(portalTrigger({keyT, ModifierFlags::Command | ModifierFlags::Shift}), "SHIFT+LOGO+t");
    EXPECT_EQ(portalTrigger({0xffff, ModifierFlags::Option}), std::nullopt);
}

TEST(GlobalShortcutsPortalAnswersTest, OnlyATriggerNobodyElseHoldsIsBound) {
    const KeyboardShortcut altSpace{space, ModifierFlags::Option};
    struct Case {
        const char* what;
        PortalShortcutAnswers answers;
        bool bound;
        const char* boundName;
        // A part of the problem; empty for none.
        const char* problem;
    };
    const Case cases[] = {
        {"bound", {altSpace, "Alt+Space", true, "", "Alt+Space", {}}, true, "Alt+Space", ""},
        {"the user's keys in the desktop's settings",
         {altSpace, "Alt+Space", true, "", "Meta+T", {}},
         true,
         "Meta+T",
         ""},
        {"KRunner holds the keys: the portal reports them, and they never fire",
         {altSpace, "Alt+Space", true, "", "Alt+Space", {"KRunner: Activate KRunner"}},
         false,
         "",
         "The shortcut Alt+Space is taken by another program (KRunner: Activate KRunner)"},
        {"an empty trigger",
         {altSpace, "Alt+Space", true, "", "", {}},
         false,
         "",
         "The shortcut Alt+Space is not bound"},
        {"no portal",
         {altSpace, "Alt+Space", false, "The name is not activatable", "", {}},
         false,
         "",
         "portal did not answer (The name is not activatable)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto binding = portalBindingFrom(c.answers);
        EXPECT_EQ(binding.storedName, "Alt+Space");
        EXPECT_EQ(binding.bound.has_value(), c.bound);
        EXPECT_EQ(binding.boundName, c.boundName);
        if (*c.problem == '\0') {
            EXPECT_EQ(binding.problem, std::nullopt);
        } else {
            ASSERT_TRUE(binding.problem);
            EXPECT_NE(binding.problem->find(c.problem), std::string::npos) << *binding.problem;
        }
    }
}

} // namespace
} // namespace velquin
