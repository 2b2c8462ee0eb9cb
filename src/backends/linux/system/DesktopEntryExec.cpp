#include "backends/linux/system/DesktopEntryExec.h"

#include <algorithm>
#include <optional>
#include <system_error>
#include <unistd.h>

namespace velquin {
namespace {

// A name that needs neither quoting nor escaping in an Exec value.
bool isPlainName(const std::string& name) {
    return !name.empty() && std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '_' || c == '.';
    });
}

// The first executable file called `name` in the folders of `searchPath`, as a shell finds it.
// Empty entries (the working folder) are skipped: the session starts entries elsewhere.
std::optional<std::filesystem::path> findOnSearchPath(const std::string& name,
                                                      std::string_view searchPath) {
    while (!searchPath.empty()) {
        const auto colon = searchPath.find(':');
        const auto folder = searchPath.substr(0, colon);
        searchPath.remove_prefix(colon == std::string_view::npos ? searchPath.size() : colon + 1);
        if (folder.empty()) {
            continue;
        }
        auto candidate = std::filesystem::path(folder) / name;
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error) &&
            ::access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return std::nullopt;
}

} // namespace

std::string desktopEntryExecValue(const std::filesystem::path& program) {
    std::string quoted = "\"";
    for (const char c : program.string()) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
        if (c == '%') {
            quoted += '%';
        }
    }
    quoted += '"';

    std::string value;
    for (const char c : quoted) {
        switch (c) {
        case '\\':
            value += "\\\\";
            break;
        case '\n':
            value += "\\n";
            break;
        case '\t':
            value += "\\t";
            break;
        case '\r':
            value += "\\r";
            break;
        default:
            value += c;
        }
    }
    return value;
}

std::string autostartExecValue(const std::filesystem::path& executable,
                               std::string_view searchPath) {
    const auto name = executable.filename().string();
    if (isPlainName(name)) {
        std::error_code error;
        if (const auto found = findOnSearchPath(name, searchPath);
            found && std::filesystem::equivalent(*found, executable, error)) {
            return name;
        }
    }
    return desktopEntryExecValue(executable);
}

} // namespace velquin
