#include "CommandLine.h"

#include "SettingsDocumentation.h"
#include "backends/linux/system/LinuxSettings.h"
#include "backends/linux/system/XdgPaths.h"

#include <string>

namespace velquin {
namespace {

constexpr int usageErrorStatus = 2;

void printHelp(std::ostream& out) {
    out << "Usage: velquin [--help | --version | --preferences | --translate | --typing-panel]\n"
           "\n"
           "Translates the text under the mouse pointer in any application. Velquin lives in\n"
           "the status bar: tap the left Control key, tap it again within 0.4 s and hold it,\n"
           "and the translation shows at the pointer while Control is held. Pressing left Alt\n"
           "meanwhile pastes the translation over the selection; Alt+Space opens a panel whose\n"
           "text is translated as you type (Ctrl+Alt+Space where the desktop keeps Alt+Space\n"
           "for its window menu, as most do). The status-bar menu picks the languages.\n"
           "\n"
           "Options:\n"
           "  --help         print this help and exit\n"
           "  --version      print the version and exit\n"
           "  --preferences  open the status-bar menu in a window, in the Velquin that runs\n"
           "                 (started if none does): for desktops that show no tray icons\n"
           "  --translate    ask the Velquin that runs to translate as the gesture does, for a\n"
           "                 key the desktop binds (where Velquin hears no keys, as in GTK 4\n"
           "                 applications on Wayland): the translation stays until a key, a\n"
           "                 change of window or 10 s; the same command while it shows pastes it\n"
           "  --typing-panel ask the Velquin that runs to open or close its typing panel, for a\n"
           "                 key the desktop binds\n"
           "                 Neither starts a Velquin: with none running they say so and fail.\n"
           "                 On sway, for example:\n"
           "                   bindsym --release Control_L exec velquin --translate\n"
           "\n"
           "Settings are read from $XDG_CONFIG_HOME/velquin/settings.json\n"
           "(~/.config/velquin/settings.json when XDG_CONFIG_HOME is unset), a JSON object whose\n"
           "members are all optional; the preferences are kept next to it in preferences.json.\n";
    if (const auto settings = settingsFilePath()) {
        out << "Here that is " << settings->string() << ".\n";
    }
    out << "Its members, each as the file holds it with its default value:\n";
    printSettingsMembers(out, settingsMemberLinesOnLinux());
    out << "\n"
           "Velquin writes its log to standard error.\n";
}

} // namespace

std::optional<int> handleCommandLine(int argc, const char* const* argv, std::string_view version,
                                     std::ostream& out, std::ostream& err, RunRequest& request) {
    bool help = false;
    bool printVersion = false;
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument == "--help" || argument == "-h") {
            help = true;
        } else if (argument == "--version") {
            printVersion = true;
        } else if (argument == "--preferences") {
            request.showPreferences = true;
        } else if (argument == "--translate" || argument == "--typing-panel") {
            const std::string action =
                argument == "--translate" ? translateAction : typingPanelAction;
            if (!request.triggerAction.empty() && request.triggerAction != action) {
                err << "velquin: --translate and --typing-panel ask for one thing each\n";
                return usageErrorStatus;
            }
            request.triggerAction = action;
        } else {
            err << "velquin: unknown argument '" << argument << "'\n"
                << "Try 'velquin --help' for the arguments velquin takes.\n";
            return usageErrorStatus;
        }
    }
    if (help) {
        printHelp(out);
        return 0;
    }
    if (printVersion) {
        out << "velquin " << version << "\n";
        return 0;
    }
    if (request.showPreferences && !request.triggerAction.empty()) {
        err << "velquin: --preferences runs Velquin, --" << request.triggerAction
            << " only asks the one that runs: give one of them\n";
        return usageErrorStatus;
    }
    return std::nullopt;
}

} // namespace velquin
