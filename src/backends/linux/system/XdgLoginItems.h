#pragma once

#include "platform/ports/Log.h"
#include "platform/ports/LoginItems.h"

#include <filesystem>
#include <optional>
#include <string>

namespace velquin {

// The login item as an XDG autostart entry (autostart/velquin.desktop under the user's
// configuration folder) that starts `executable`: by its bare name when `searchPath` (PATH,
// this process's own unless given) finds it so, by its path otherwise. Velquin is in the login
// items while the program of that file's Exec key is this executable, however it is named
// there, and the file is not marked Hidden, as the autostart rules read it; any other program
// there is another copy. Failures to write or remove the file are logged. Main thread.
class XdgLoginItems final : public LoginItems {
public:
    XdgLoginItems(Log& log, std::filesystem::path entryFile, std::filesystem::path executable);
    XdgLoginItems(Log& log, std::filesystem::path entryFile, std::filesystem::path executable,
                  std::string searchPath);

    bool isInLoginItems() override;
    void addToLoginItems() override;
    void removeFromLoginItems() override;
    std::optional<LoginItemOfAnotherCopy> loginItemOfAnotherCopy() override;
    void pointLoginItemAtThisCopy() override;

private:
    // The file the entry's program names, a bare name looked up as the session would.
    std::optional<std::filesystem::path> programFile(const std::string& program) const;
    bool isThisExecutable(const std::filesystem::path& file) const;

    Log& log_;
    std::filesystem::path entryFile_;
    std::filesystem::path executable_;
    std::string searchPath_;
};

} // namespace velquin
