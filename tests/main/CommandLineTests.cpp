#include "CommandLine.h"
#include "backends/linux/system/LinuxSettings.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <sstream>
#include <vector>

namespace velquin {
namespace {

struct Outcome {
    std::optional<int> status;
    std::string out;
    std::string err;
    bool showPreferences = false;
    std::string triggerAction;
};

Outcome run(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "velquin");
    std::ostringstream out;
    std::ostringstream err;
    RunRequest request;
    const auto status = handleCommandLine(static_cast<int>(arguments.size()), arguments.data(),
                                          "9.8.7", out, err, request);
    return {status, out.str(), err.str(), request.showPreferences, request.triggerAction};
}

TEST(CommandLineTest, EachArgumentListRunsPrintsOrIsRefused) {
    struct Case {
        std::vector<const char*> arguments;
        std::optional<int> status;
        const char* outStart;
        const char* errStart;
    };
    const Case cases[] = {
        {{}, std::nullopt, "", ""},
        {{"--version"}, 0, "velquin 9.8.7\n", ""},
        {{"--help"}, 0, "Usage: velquin", ""},
        {{"-h"}, 0, "Usage: velquin", ""},
        {{"--version", "--help"}, 0, "Usage: velquin", ""},
        {{"--frobnicate"}, 2, "", "velquin: unknown argument '--frobnicate'\n"},
        // A known argument does not excuse an unknown one, nor does it print first.
        {{"--version", "extra"}, 2, "", "velquin: unknown argument 'extra'\n"},
        {{"-version"}, 2, "", "velquin: unknown argument '-version'\n"},
        {{""}, 2, "", "velquin: unknown argument ''\n"},
    };
    for (const auto& testCase : cases) {
        const auto outcome = run(testCase.arguments);
        const auto label = ::testing::PrintToString(testCase.arguments);
        EXPECT_EQ(outcome.status, testCase.status) << label;
        EXPECT_TRUE(outcome.out.starts_with(testCase.outStart)) << label << ": " << outcome.out;
        EXPECT_TRUE(outcome.err.starts_with(testCase.errStart)) << label << ": " << outcome.err;
        if (*testCase.outStart == '\0') {
            EXPECT_EQ(outcome.out, "") << label;
        }
        if (*testCase.errStart == '\0') {
            EXPECT_EQ(outcome.err, "") << label;
        }
    }
}

// --preferences is no command of its own: Velquin runs, and shows its menu's window.
TEST(CommandLineTest, PreferencesRunsVelquinAskingForTheMenuWindow) {
    const auto preferences = run({"--preferences"});
    EXPECT_EQ(preferences.status, std::nullopt);
    EXPECT_TRUE(preferences.showPreferences);
    EXPECT_EQ(preferences.out + preferences.err, "");

    EXPECT_FALSE(run({}).showPreferences);
    EXPECT_EQ(run({"--preferences", "--version"}).status, 0);
    EXPECT_EQ(run({"--preferences", "extra"}).status, 2);
    EXPECT_NE(run({"--help"}).out.find("--preferences"), std::string::npos);
}

// --translate and --typing-panel ask the Velquin that runs for one thing and run none of their
// own, so they go with nothing that would.
TEST(CommandLineTest, ATriggerOptionAsksForOneActionAndNothingElse) {
    struct Case {
        std::vector<const char*> arguments;
        std::optional<int> status;
        const char* action;
        const char* errStart;
    };
    const Case cases[] = {
        {{"--translate"}, std::nullopt, "translate", ""},
        {{"--typing-panel"}, std::nullopt, "typing-panel", ""},
        {{"--translate", "--translate"}, std::nullopt, "translate", ""},
        {{"--translate", "--typing-panel"}, 2, "translate", "velquin: --translate and"},
        {{"--typing-panel", "--preferences"}, 2, "typing-panel", "velquin: --preferences runs"},
        {{"--translate", "--version"}, 0, "translate", ""},
        {{"--translate", "--help"}, 0, "translate", ""},
        {{"--translate", "now"}, 2, "translate", "velquin: unknown argument 'now'"},
        {{"--translate=now"}, 2, "", "velquin: unknown argument '--translate=now'"},
        {{"--Translate"}, 2, "", "velquin: unknown argument '--Translate'"},
    };
    for (const auto& testCase : cases) {
        const auto outcome = run(testCase.arguments);
        const auto label = ::testing::PrintToString(testCase.arguments);
        EXPECT_EQ(outcome.status, testCase.status) << label;
        EXPECT_EQ(outcome.triggerAction, testCase.action) << label;
        EXPECT_FALSE(outcome.showPreferences && outcome.status == std::nullopt) << label;
        EXPECT_TRUE(outcome.err.starts_with(testCase.errStart)) << label << ": " << outcome.err;
    }
    const auto help = run({"--help"}).out;
    EXPECT_NE(help.find("--translate"), std::string::npos);
    EXPECT_NE(help.find("--typing-panel"), std::string::npos);
    EXPECT_NE(help.find("bindsym --release Control_L exec velquin --translate"), std::string::npos);
}

TEST(CommandLineTest, HelpTellsWhereTheSettingsAndTheLogAre) {
    const char* previous = std::getenv("XDG_CONFIG_HOME");
    const std::string saved = previous ? previous : "";
    ::setenv("XDG_CONFIG_HOME", "/nowhere/config", 1);
    const auto help = run({"--help"}).out;
    if (previous) {
        ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    } else {
        ::unsetenv("XDG_CONFIG_HOME");
    }

    EXPECT_NE(help.find("$XDG_CONFIG_HOME/velquin/settings.json"), std::string::npos) << help;
    EXPECT_NE(help.find("Here that is /nowhere/config/velquin/settings.json."), std::string::npos)
        << help;
    EXPECT_NE(help.find("log to standard error"), std::string::npos) << help;
}

// Each settings member has a line of its own: the member as the file holds it with its default,
// then what it is for; the Linux desktop's own members are among them.
TEST(CommandLineTest, HelpListsEverySettingsMemberWithItsDefault) {
    const auto help = run({"--help"}).out;
    for (const auto& member : settingsMemberLinesOnLinux()) {
        const auto line =
            "\n  \"" + member.name + "\": " + member.value + "  " + member.meaning + "\n";
        EXPECT_NE(help.find(line), std::string::npos) << line;
    }
    EXPECT_NE(help.find("\n  \"fnKey\": \"Super_R\"  "), std::string::npos) << help;
    EXPECT_NE(help.find("\n  \"translationClientFallbacks\": [\"dict-chrome-ex\"]  "),
              std::string::npos)
        << help;
}

} // namespace
} // namespace velquin
