#include "app/SimulatedRun.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace velquin {
namespace {

using Entries = std::vector<std::string>;

constexpr char16_t installedCopy[] = u"/usr/bin/velquin";
constexpr char16_t buildCopy[] = u"/home/dev/velquin/build/velquin";
constexpr char16_t otherBuildCopy[] = u"/home/dev/velquin/build-release/velquin";

// The login item starts the copy at `other`; the one running is `running`. The installed copy
// is the one at installedCopy.
LoginItemOfAnotherCopy loginItem(std::u16string other, std::u16string running,
                                 bool otherExists = true) {
    return {other, otherExists, otherExists && other == installedCopy, running,
            running == installedCopy};
}

// A launch after the first one, on preferences kept in `file` from run to run.
struct LaterRun : SimulatedRun {
    explicit LaterRun(const std::filesystem::path& file)
        : SimulatedRun(file) {
        desktop.preferences.setBool("HasBeenLaunchedBefore", true);
        desktop.preferences.setBool("HasBeenLaunchedAtLeastOnce", true);
    }
    ~LaterRun() { shell.application.terminate(); }

    MenuItemState autostartMark() { return shownItem(0).submenu()->items().at(1)->state(); }
};

TEST(LoginItemOfAnotherCopyTest, OnlyABetterCopyAsksAndOnlyYesPointsTheItemAtIt) {
    struct Case {
        const char* name;
        std::optional<LoginItemOfAnotherCopy> item;
        bool thisCopyInItem;
        std::optional<AlertResponse> answer;
        bool pointed;
    };
    const Case cases[] = {
        {"no login item", std::nullopt, false, std::nullopt, false},
        {"the item starts this copy", std::nullopt, true, std::nullopt, false},
        {"installed over a build copy, yes", loginItem(buildCopy, installedCopy), false,
         AlertResponse::Default, true},
        {"installed over a build copy, no", loginItem(buildCopy, installedCopy), false,
         AlertResponse::Alternate, false},
        {"installed over a copy that is gone", loginItem(buildCopy, installedCopy, false), false,
         AlertResponse::Default, true},
        {"a build copy over one that is gone", loginItem(otherBuildCopy, buildCopy, false), false,
         AlertResponse::Default, true},
        {"a build copy while the installed one starts", loginItem(installedCopy, buildCopy), false,
         std::nullopt, false},
        {"a build copy while another build copy starts", loginItem(otherBuildCopy, buildCopy),
         false, std::nullopt, false},
    };
    for (const auto& c : cases) {
        TemporaryDirectory folder;
        LaterRun run(folder.path() / "preferences.json");
        if (c.item) {
            run.shell.loginItems.setAnotherCopy(*c.item);
        } else {
            run.shell.loginItems.setContains(c.thisCopyInItem);
        }
        if (c.answer) {
            run.shell.alerts.answerNext(*c.answer);
        }
        bool statusItemDuringAlert = true;
        run.shell.alerts.whileShown = [&](const Alert&) {
            statusItemDuringAlert = !run.shell.statusBar.items().empty();
        };
        run.start();

        EXPECT_EQ(run.shell.alerts.shown().size(), c.answer ? 1u : 0u) << c.name;
        if (c.answer) {
            EXPECT_FALSE(statusItemDuringAlert) << c.name;
        }
        EXPECT_EQ(run.shell.journal.count("pointLoginItemAtThisCopy"), c.pointed ? 1u : 0u)
            << c.name;
        EXPECT_EQ(run.shell.journal.count("addToLoginItems") +
                      run.shell.journal.count("removeFromLoginItems"),
                  0u)
            << c.name;
        // The mark is read after the answer.
        const bool on = c.pointed || c.thisCopyInItem;
        EXPECT_EQ(run.autostartMark(), on ? MenuItemState::On : MenuItemState::Off) << c.name;
        EXPECT_EQ(run.shell.loginItems.anotherCopy().has_value(), c.item && !c.pointed) << c.name;
    }
}

TEST(LoginItemOfAnotherCopyTest, TheQuestionNamesBothCopiesAndSaysWhenTheOtherIsGone) {
    TemporaryDirectory folder;
    const auto file = folder.path() / "preferences.json";
    {
        LaterRun run(file);
        run.shell.loginItems.setAnotherCopy(loginItem(buildCopy, installedCopy));
        run.start();
        ASSERT_EQ(run.shell.alerts.shown().size(), 1u);
        EXPECT_EQ(run.shell.alerts.shown()[0],
                  (Alert{u"Start this copy of Velquin at login?",
                         u"Velquin starts at login from another copy of Velquin, at "
                         u"/home/dev/velquin/build/velquin.\n\nThis copy is at /usr/bin/velquin.",
                         u"Start this copy", u"Keep it as it is", std::nullopt}));
    }
    LaterRun run(file);
    run.shell.loginItems.setAnotherCopy(loginItem(buildCopy, installedCopy, false));
    run.start();
    ASSERT_EQ(run.shell.alerts.shown().size(), 1u);
    EXPECT_EQ(run.shell.alerts.shown()[0].informativeText,
              u"Velquin is set to start at login from /home/dev/velquin/build/velquin, but there "
              u"is no copy of Velquin there any more.\n\nThis copy is at /usr/bin/velquin.");
}

TEST(LoginItemOfAnotherCopyTest, ANoIsKeptForThatCopyOnlyAndAcrossStarts) {
    TemporaryDirectory folder;
    const auto file = folder.path() / "preferences.json";
    // Each run: the copy the item starts, the answer, whether the question came.
    struct Step {
        const char16_t* other;
        AlertResponse answer;
        bool asked;
    };
    const Step steps[] = {
        {buildCopy, AlertResponse::Alternate, true},
        {buildCopy, AlertResponse::Default, false},
        {otherBuildCopy, AlertResponse::Alternate, true},
        {otherBuildCopy, AlertResponse::Default, false},
        {buildCopy, AlertResponse::Default, true},
    };
    for (std::size_t index = 0; index < std::size(steps); ++index) {
        const auto& step = steps[index];
        LaterRun run(file);
        run.shell.loginItems.setAnotherCopy(loginItem(step.other, installedCopy));
        run.shell.alerts.answerNext(step.answer);
        run.start();
        EXPECT_EQ(run.shell.alerts.shown().size(), step.asked ? 1u : 0u) << "run " << index;
        EXPECT_EQ(run.shell.loginItems.anotherCopy().has_value(),
                  !step.asked || step.answer != AlertResponse::Default)
            << "run " << index;
    }
}

TEST(LoginItemOfAnotherCopyTest, TheFirstLaunchAddsThisCopyWithoutAsking) {
    SimulatedRun run;
    run.shell.loginItems.setAnotherCopy(loginItem(buildCopy, installedCopy));
    run.start();
    ASSERT_EQ(run.shell.alerts.shown().size(), 1u);
    EXPECT_EQ(run.shell.alerts.shown()[0].messageText.find(u"Welcome"), 0u);
    EXPECT_EQ(run.shell.journal.count("loginItemOfAnotherCopy"), 0u);
    EXPECT_TRUE(run.shell.loginItems.contains());
}

TEST(LoginItemOfAnotherCopyTest, TheQuestionComesBeforeTheUpdateCheckAndTheStatusItem) {
    TemporaryDirectory folder;
    LaterRun run(folder.path() / "preferences.json");
    run.shell.loginItems.setAnotherCopy(loginItem(buildCopy, installedCopy));
    run.start();
    const auto& entries = run.shell.journal.entries();
    const auto at = [&](std::string_view entry) {
        return std::find(entries.begin(), entries.end(), entry) - entries.begin();
    };
    EXPECT_LT(at("setSendsSystemProfile"), at("loginItemOfAnotherCopy"));
    EXPECT_EQ(at("loginItemOfAnotherCopy") + 1, at("alert Start this copy of Velquin at login?"));
    EXPECT_EQ(at("loginItemOfAnotherCopy") + 2, at("pointLoginItemAtThisCopy"));
    EXPECT_LT(at("pointLoginItemAtThisCopy"), at("checkForUpdatesInBackground"));
    EXPECT_LT(at("checkForUpdatesInBackground"), at("statusItemWithLength"));
}

} // namespace
} // namespace velquin
