#include "backends/linux/system/DesktopEntryExec.h"

#include <algorithm>
#include <glib.h>
#include <memory>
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

} // namespace

bool isExecutableFile(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::is_regular_file(file, error) && ::access(file.c_str(), X_OK) == 0;
}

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

std::optional<std::string> execValueProgram(const std::string& exec) {
    // Exec's quoting is a subset of the shell's, which GLib reads as the desktop does.
    gchar** words = nullptr;
    if (!g_shell_parse_argv(exec.c_str(), nullptr, &words, nullptr)) {
        return std::nullopt;
    }
    const std::unique_ptr<gchar*, decltype(&g_strfreev)> owned(words, g_strfreev);
    std::string program;
    for (const char* c = words[0]; *c != '\0'; ++c) {
        program += *c;
        if (c[0] == '%' && c[1] == '%') {
            ++c;
        }
    }
    return program;
}

std::optional<std::filesystem::path> findOnSearchPath(const std::string& name,
                                                      std::string_view searchPath) {
    while (!searchPath.empty()) {
        const auto colon = searchPath.find(':');
        const auto folder = searchPath.substr(0, colon);
        searchPath.remove_prefix(colon == std::string_view::npos ? searchPath.size() : colon + 1);
        // An empty entry (the working folder) is skipped: the session starts entries elsewhere.
        if (folder.empty()) {
            continue;
        }
        if (auto candidate = std::filesystem::path(folder) / name; isExecutableFile(candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

bool isFoundByName(const std::filesystem::path& executable, std::string_view searchPath) {
    const auto name = executable.filename().string();
    if (!isPlainName(name)) {
        return false;
    }
    std::error_code error;
    const auto found = findOnSearchPath(name, searchPath);
    return found && std::filesystem::equivalent(*found, executable, error);
}

std::string autostartExecValue(const std::filesystem::path& executable,
                               std::string_view searchPath) {
    return isFoundByName(executable, searchPath) ? executable.filename().string()
                                                 : desktopEntryExecValue(executable);
}

} // namespace velquin
