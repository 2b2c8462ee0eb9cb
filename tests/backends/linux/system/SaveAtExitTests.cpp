#include "backends/linux/system/SaveAtExit.h"
#include "backends/sim/SimLog.h"
#include "platform/services/PreferencesStore.h"
#include "support/TemporaryDirectory.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <thread>

namespace velquin {
namespace {

std::int64_t counterOnDisk(const std::filesystem::path& file) {
    SimLog log;
    return PreferencesStore(log, file).integerForKey("counter");
}

// Each case changes the preferences in a child process that then calls exit() the way Qt's X11
// connection does when the server goes away; the file shows whether the change was saved.
TEST(SaveAtExitDeathTest, SavesOnExitFromItsOwnThreadOnlyAndOnlyWhileItLives) {
    struct Case {
        const char* name;
        void (*end)();
        std::int64_t expectedCounter;
    };
    const Case cases[] = {
        {"exit on the saving thread", [] { std::exit(1); }, 7},
        {"exit on another thread", [] { std::thread([] { std::exit(1); }).join(); }, 0},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        TemporaryDirectory folder;
        const auto file = folder.path() / "preferences.json";
        EXPECT_EXIT(
            {
                SimLog log;
                PreferencesStore preferences(log, file);
                const SaveAtExit save([&preferences] { preferences.synchronize(); });
                preferences.setInteger("counter", 7);
                testCase.end();
            },
            testing::ExitedWithCode(1), "");
        EXPECT_EQ(counterOnDisk(file), testCase.expectedCounter);
    }

    TemporaryDirectory folder;
    const auto file = folder.path() / "preferences.json";
    EXPECT_EXIT(
        {
            SimLog log;
            PreferencesStore preferences(log, file);
            {
                const SaveAtExit save([&preferences] { preferences.synchronize(); });
            }
            preferences.setInteger("counter", 7);
            std::exit(1);
        },
        testing::ExitedWithCode(1), "");
    EXPECT_EQ(counterOnDisk(file), 0);
}

} // namespace
} // namespace velquin
