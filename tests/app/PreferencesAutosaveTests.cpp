#include "app/PreferencesAutosave.h"
#include "app/SimulatedRun.h"
#include "backends/sim/SimLog.h"
#include "backends/sim/SimRunLoop.h"
#include "support/TemporaryDirectory.h"
#include "typing/SpotlightLayout.h"

#include <gtest/gtest.h>

namespace velquin {
namespace {

// What a later process would read from `file`.
std::optional<PreferenceValue> onDisk(const std::filesystem::path& file, const std::string& key) {
    SimLog log;
    return PreferencesStore(log, file).objectForKey(key);
}

struct AutosaveFixture : testing::Test {
    TemporaryDirectory folder;
    std::filesystem::path file = folder.path() / "preferences.json";
    SimLog log;
    SimRunLoop runLoop;
    PreferencesStore preferences{log, file};
};

TEST_F(AutosaveFixture, ABurstOfChangesIsWrittenOnceHalfASecondAfterItsFirstChange) {
    PreferencesAutosave autosave(runLoop, preferences);
    preferences.setInteger("a", 1);
    runLoop.runFor(0.4);
    EXPECT_EQ(onDisk(file, "a"), std::nullopt);
    // A change while the write is due joins it rather than putting it off.
    preferences.setInteger("b", 2);
    preferences.removeObjectForKey("absent");
    EXPECT_EQ(runLoop.pendingTimerCount(), 1u);
    runLoop.runFor(0.1);
    EXPECT_EQ(onDisk(file, "a"), PreferenceValue(std::int64_t{1}));
    EXPECT_EQ(onDisk(file, "b"), PreferenceValue(std::int64_t{2}));
    EXPECT_EQ(runLoop.pendingTimerCount(), 0u);

    // A removal counts as a change too.
    preferences.removeObjectForKey("a");
    runLoop.runFor(0.5);
    EXPECT_EQ(onDisk(file, "a"), std::nullopt);
}

TEST_F(AutosaveFixture, WritingNowOrGoingAwayLeavesNoWriteBehind) {
    {
        PreferencesAutosave autosave(runLoop, preferences);
        preferences.setInteger("a", 1);
        EXPECT_TRUE(autosave.writeNow());
        EXPECT_EQ(onDisk(file, "a"), PreferenceValue(std::int64_t{1}));
        EXPECT_EQ(runLoop.pendingTimerCount(), 0u);
        preferences.setInteger("a", 2);
    }
    EXPECT_EQ(runLoop.pendingTimerCount(), 0u);
    // The store outlives the autosave: its changes no longer reach a gone object.
    preferences.setInteger("a", 3);
    runLoop.runFor(1.0);
    EXPECT_EQ(onDisk(file, "a"), PreferenceValue(std::int64_t{1}));
}

// The counter of translations and a recorded shortcut are on disk within a second, with no
// quit: a process killed afterwards loses neither.
TEST(PreferencesAutosaveWholeApplication, CounterAndRecordedShortcutReachTheFileWithoutAQuit) {
    TemporaryDirectory folder;
    const auto file = folder.path() / "preferences.json";
    SimulatedRun run(file);
    run.realTypingMode = true;
    run.layouts.definePanelLayout("SpotlightWindowController", spotlightLayout());
    run.layouts.defineWindowLayout("PreferencesWindowController", {"typingModeShortcutView"});
    run.desktop.preferences.setBool("HasBeenLaunchedBefore", true);
    run.start();

    run.startGesture();
    run.desktop.http.respondWithBody(0, "[[[\"Hallo\",\"Hello\",null,null,10]],null,\"en\"]");
    run.desktop.runLoop.runUntilIdle();
    ASSERT_EQ(run.app().getTranslationsCounter(), 1);
    run.desktop.runLoop.runFor(0.5);
    EXPECT_EQ(onDisk(file, "totalTranslationsMadeCounter"), PreferenceValue(std::int64_t{1}));

    auto& recorder = *run.layouts.windows().at(0).shortcutRecorders.at("typingModeShortcutView");
    recorder.record({17, ModifierFlags::Control | ModifierFlags::Option});
    const auto recorded = run.desktop.preferences.dataForKey("TypingModeKeyboardShortcut");
    ASSERT_TRUE(recorded.has_value());
    run.desktop.runLoop.runFor(0.5);
    EXPECT_EQ(onDisk(file, "TypingModeKeyboardShortcut"), PreferenceValue(*recorded));
}

} // namespace
} // namespace velquin
