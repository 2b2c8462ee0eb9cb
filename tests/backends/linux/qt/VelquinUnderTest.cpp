#include "VelquinUnderTest.h"

#include "QtWait.h"
#include "platform/services/PreferencesStore.h"
#include "platform/services/StderrLog.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace velquin {

std::string contents(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::stringstream text;
    text << stream.rdbuf();
    return text.str();
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

VelquinHome::VelquinHome() {
    std::filesystem::create_directories(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    StderrLog log;
    PreferencesStore store(log, preferences);
    store.setBool("HasBeenLaunchedBefore", true);
    EXPECT_TRUE(store.synchronize());
}

std::map<std::string, std::string> VelquinHome::environment(const std::string& display,
                                                            const std::string& busAddress) const {
    return {{"DISPLAY", display},
            {"XDG_CONFIG_HOME", config.string()},
            {"XDG_RUNTIME_DIR", runtime.string()},
            {"DBUS_SESSION_BUS_ADDRESS",
             busAddress.empty() ? "unix:path=" + (folder.path() / "no-bus").string() : busAddress}};
}

namespace {

std::vector<std::string> velquinCommand(const std::filesystem::path& logFile,
                                        const std::vector<std::string>& arguments) {
    std::vector<std::string> command{"bash", "-c",
                                     "echo $$ >&{fd}; exec \"$0\" \"${@:2}\" 2>\"$1\"",
                                     VELQUIN_EXECUTABLE, logFile.string()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}

} // namespace

RunningVelquin::RunningVelquin(std::filesystem::path log,
                               std::map<std::string, std::string> environment,
                               const std::vector<std::string>& arguments)
    : logFile(std::move(log))
    , process(velquinCommand(logFile, arguments), std::move(environment),
              std::chrono::seconds(60)) {
    const auto line = process.readLine(std::chrono::seconds(10));
    pid = line ? std::stoi(*line) : -1;
}

bool RunningVelquin::started() const {
    return waitUntil([&] { return contains(log(), "No system tray is available"); });
}

bool showsStatusMenuWindow(pid_t pid, const std::string& display) {
    // Velquin's alerts have its title too; the menu window has a role of its own.
    return runToEnd({"bash", "-c",
                     "for window in $(xdotool search --onlyvisible --pid \"$0\" --name "
                     "'^Velquin$'); do xprop -id \"$window\" WM_WINDOW_ROLE; done | "
                     "grep -qF '\"velquin-menu\"'",
                     std::to_string(pid)},
                    {{"DISPLAY", display}}) == 0;
}

} // namespace velquin
