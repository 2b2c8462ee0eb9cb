#include "platform/SetAside.h"

#include <cerrno>
#include <system_error>
#include <unistd.h>

namespace velquin {
namespace {

constexpr int maxCandidates = 10000;

std::filesystem::path candidate(const std::filesystem::path& file, int number) {
    auto name = file;
    name += ".unreadable";
    if (number > 1) {
        name += "-" + std::to_string(number);
    }
    return name;
}

} // namespace

std::optional<std::filesystem::path> setAside(const std::filesystem::path& file,
                                              std::string& problem) {
    for (int number = 1; number <= maxCandidates; ++number) {
        const auto aside = candidate(file, number);
        // A new hard link fails on a taken name, where a rename would replace it.
        if (::link(file.c_str(), aside.c_str()) != 0) {
            if (errno == EEXIST) {
                continue;
            }
            problem = std::system_category().message(errno);
            return std::nullopt;
        }
        if (::unlink(file.c_str()) != 0) {
            problem = std::system_category().message(errno);
            ::unlink(aside.c_str());
            return std::nullopt;
        }
        return aside;
    }
    problem = "every name for a copy set aside is taken";
    return std::nullopt;
}

} // namespace velquin
