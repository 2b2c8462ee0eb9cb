#include "backends/linux/system/XdgLoginItems.h"

#include "backends/linux/system/DesktopEntryExec.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <system_error>

namespace velquin {
namespace {

// The keys of the [Desktop Entry] group, values as written.
std::map<std::string, std::string> desktopEntryKeys(const std::filesystem::path& file) {
    std::map<std::string, std::string> keys;
    std::ifstream in(file);
    std::string line;
    bool inMainGroup = false;
    while (std::getline(in, line)) {
        if (line.starts_with('[')) {
            inMainGroup = line == "[Desktop Entry]";
            continue;
        }
        const auto equals = line.find('=');
        if (!inMainGroup || line.starts_with('#') || equals == std::string::npos) {
            continue;
        }
        auto key = line.substr(0, equals);
        auto value = line.substr(equals + 1);
        // Space around "=" is allowed and means nothing.
        while (!key.empty() && key.back() == ' ') {
            key.pop_back();
        }
        value.erase(0, value.find_first_not_of(' '));
        keys.emplace(std::move(key), std::move(value));
    }
    return keys;
}

} // namespace

XdgLoginItems::XdgLoginItems(Log& log, std::filesystem::path entryFile,
                             std::filesystem::path executable)
    : XdgLoginItems(log, std::move(entryFile), std::move(executable),
                    std::getenv("PATH") ? std::getenv("PATH") : "") {}

XdgLoginItems::XdgLoginItems(Log& log, std::filesystem::path entryFile,
                             std::filesystem::path executable, std::string searchPath)
    : log_(log)
    , entryFile_(std::move(entryFile))
    , executable_(std::move(executable))
    , searchPath_(std::move(searchPath)) {}

bool XdgLoginItems::isInLoginItems() {
    const auto keys = desktopEntryKeys(entryFile_);
    const auto exec = keys.find("Exec");
    const auto hidden = keys.find("Hidden");
    // An entry written while PATH found another velquin, or none, still names this one by path.
    const bool runsThisExecutable =
        exec != keys.end() && (exec->second == autostartExecValue(executable_, searchPath_) ||
                               exec->second == desktopEntryExecValue(executable_));
    return runsThisExecutable && (hidden == keys.end() || hidden->second != "true");
}

void XdgLoginItems::addToLoginItems() {
    std::error_code error;
    std::filesystem::create_directories(entryFile_.parent_path(), error);
    auto temporary = entryFile_;
    temporary += ".new";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << "[Desktop Entry]\n"
               "Type=Application\n"
               "Name=Velquin\n"
               "Comment=Translates the text under the pointer\n"
            << "Exec=" << autostartExecValue(executable_, searchPath_) << "\n"
            << "Terminal=false\n"
               "X-GNOME-Autostart-enabled=true\n";
        out.close();
        if (!out) {
            log_.write("Could not write the autostart entry " + temporary.string());
            std::filesystem::remove(temporary, error);
            return;
        }
    }
    // Renaming over the old entry leaves a whole file there at every moment.
    std::filesystem::rename(temporary, entryFile_, error);
    if (error) {
        log_.write("Could not write the autostart entry " + entryFile_.string() + ": " +
                   error.message());
        std::filesystem::remove(temporary, error);
    }
}

void XdgLoginItems::removeFromLoginItems() {
    std::error_code error;
    std::filesystem::remove(entryFile_, error);
    if (error) {
        log_.write("Could not remove the autostart entry " + entryFile_.string() + ": " +
                   error.message());
    }
}

} // namespace velquin
