#include "backends/linux/system/DesktopCommandShortcutBinder.h"
#include "backends/sim/SimLog.h"
#include "platform/ports/ModifierFlags.h"
#include "platform/services/ShortcutArchive.h"

#include <gtest/gtest.h>

namespace velquin {
namespace {

constexpr char key[] = "TypingModeKeyboardShortcut";

// Nothing is grabbed, so nothing is bound: every binding says so, naming the shortcut stored now.
TEST(DesktopCommandShortcutBinderTest, SaysWhichCommandToBindToTheStoredShortcut) {
    SimLog log;
    PreferencesStore preferences(log, std::nullopt);
    preferences.registerDefaults({{key, archivedDataWithRootObject({49, ModifierFlags::Option})}});
    DesktopCommandShortcutBinder binder(log, preferences, "velquin --typing-panel");
    std::vector<std::optional<std::string>> told;
    binder.addBindingObserver([&] { told.push_back(binder.bindingForKey(key).problem); });
    bool ran = false;
    binder.bindShortcutWithDefaultsKey(key, [&ran] { ran = true; });

    const auto binding = binder.bindingForKey(key);
    EXPECT_EQ(binding.bound, std::nullopt);
    EXPECT_EQ(binding.storedName, "Alt+Space");
    EXPECT_EQ(binding.problem, "This desktop gives shortcuts only to commands it runs: bind the "
                               "command velquin --typing-panel to Alt+Space in its keyboard "
                               "settings");
    EXPECT_EQ(binder.bindingProblem(), binding.problem);

    preferences.setData(
        key, archivedDataWithRootObject({49, ModifierFlags::Option | ModifierFlags::Control}));
    binder.rebind();
    ASSERT_EQ(told.size(), 2u);
    EXPECT_NE(told[1]->find("to Ctrl+Alt+Space"), std::string::npos) << *told[1];
    EXPECT_FALSE(ran);
    EXPECT_EQ(binder.bindingForKey("another key").problem, std::nullopt);
}

} // namespace
} // namespace velquin
