#include "backends/linux/system/XdgLoginItems.h"

#include "backends/linux/system/DesktopEntryExec.h"
#include "platform/services/Text.h"

#include <cstdlib>
#include <fstream>
#include <glib.h>
#include <memory>
#include <system_error>

namespace velquin {
namespace {

// The program the entry starts at login, as its Exec key names it; none when the file is no
// desktop entry, holds no command or is Hidden (deleted, for the autostart rules).
std::optional<std::string> programStartedAtLogin(const std::filesystem::path& entryFile) {
    const std::unique_ptr<GKeyFile, decltype(&g_key_file_unref)> keys(g_key_file_new(),
                                                                      g_key_file_unref);
    if (!g_key_file_load_from_file(keys.get(), entryFile.c_str(), G_KEY_FILE_NONE, nullptr) ||
        g_key_file_get_boolean(keys.get(), G_KEY_FILE_DESKTOP_GROUP, G_KEY_FILE_DESKTOP_KEY_HIDDEN,
                               nullptr)) {
        return std::nullopt;
    }
    const std::unique_ptr<gchar, decltype(&g_free)> exec(
        g_key_file_get_string(keys.get(), G_KEY_FILE_DESKTOP_GROUP, G_KEY_FILE_DESKTOP_KEY_EXEC,
                              nullptr),
        g_free);
    return exec ? execValueProgram(exec.get()) : std::nullopt;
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

std::optional<std::filesystem::path> XdgLoginItems::programFile(const std::string& program) const {
    if (program.find('/') != std::string::npos) {
        return std::filesystem::path(program);
    }
    return findOnSearchPath(program, searchPath_);
}

bool XdgLoginItems::isThisExecutable(const std::filesystem::path& file) const {
    // Equal paths count even when the running file has gone, as a rebuilt one has.
    std::error_code error;
    return file.lexically_normal() == executable_.lexically_normal() ||
           std::filesystem::equivalent(file, executable_, error);
}

bool XdgLoginItems::isInLoginItems() {
    const auto program = programStartedAtLogin(entryFile_);
    const auto file = program ? programFile(*program) : std::nullopt;
    return file && isThisExecutable(*file);
}

std::optional<LoginItemOfAnotherCopy> XdgLoginItems::loginItemOfAnotherCopy() {
    const auto program = programStartedAtLogin(entryFile_);
    if (!program) {
        return std::nullopt;
    }
    const auto file = programFile(*program);
    if (file && isThisExecutable(*file)) {
        return std::nullopt;
    }
    const bool exists = file && isExecutableFile(*file);
    return LoginItemOfAnotherCopy{
        .otherCopy = toUtf16(file ? file->string() : *program),
        .otherCopyExists = exists,
        .otherCopyIsInstalled = exists && isFoundByName(*file, searchPath_),
        .thisCopy = toUtf16(executable_.string()),
        .thisCopyIsInstalled = isFoundByName(executable_, searchPath_),
    };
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

void XdgLoginItems::pointLoginItemAtThisCopy() {
    // The whole entry is written anew: a TryExec or other key of the other copy's entry could
    // still name that copy.
    addToLoginItems();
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
