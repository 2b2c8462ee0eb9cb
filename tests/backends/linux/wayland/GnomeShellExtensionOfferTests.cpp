#include "backends/linux/wayland/GnomeShellExtensionOffer.h"

#include <gtest/gtest.h>

namespace velquin {
namespace {

TEST(GnomeShellExtensionOffer, PicksTheFormatTheShellLoads) {
    const struct {
        const char* version;
        std::optional<std::string> format;
    } cases[] = {
        {"43.9", "43"},       {"44.0", "43"},
        {"45.rc", "45"},      {"46.2", "45"},
        {"48", "45"},         {"42.9", std::nullopt},
        {"", std::nullopt},   {"forty-five", std::nullopt},
        {"4x", std::nullopt},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(shellExtensionFormat(each.version), each.format) << each.version;
    }
}

TEST(GnomeShellExtensionOffer, InstallsOnlyWhatTheShellCannotRunAndLeavesTheUsersChoice) {
    const struct {
        std::optional<int> state;
        ShellExtensionStep step;
    } cases[] = {
        {std::nullopt, ShellExtensionStep::install}, // unknown to the shell
        {1, ShellExtensionStep::none},               // enabled
        {2, ShellExtensionStep::tellItIsOff},        // disabled
        {6, ShellExtensionStep::tellItIsOff},        // initialized, never enabled
        {3, ShellExtensionStep::install},            // error
        {4, ShellExtensionStep::install},            // out of date
    };
    for (const auto& each : cases) {
        EXPECT_EQ(shellExtensionStep(each.state), each.step) << each.state.value_or(-1);
    }
}

} // namespace
} // namespace velquin
