#include "platform/services/SetAside.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace velquin {
namespace {

constexpr int maxCandidates = 10000;

std::filesystem::path candidate(const std::filesystem::path& file, int number) {
    auto name = file;
    name += ".unreadable";
    if (number > 1) {
        // Appended in two steps: GCC 12 at -O3 warns, wrongly, that `"-" + std::string` may
        // copy overlapping memory (-Wrestrict, GCC bug 105329).
        name += "-";
        name += std::to_string(number);
    }
    return name;
}

// Moves `from` to `to` unless `to` is taken. Where the file system cannot rename that way, a new
// hard link (which fails on a taken name) and the removal of the old name do the same.
int moveUnlessTaken(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return errno;
    }
    if (::link(from.c_str(), to.c_str()) != 0) {
        return errno;
    }
    if (::unlink(from.c_str()) != 0) {
        const int error = errno;
        ::unlink(to.c_str());
        return error;
    }
    return 0;
}

} // namespace

std::optional<std::filesystem::path> setAside(const std::filesystem::path& file,
                                              std::string& problem) {
    for (int number = 1; number <= maxCandidates; ++number) {
        const auto aside = candidate(file, number);
        const int error = moveUnlessTaken(file, aside);
        if (error == 0) {
            return aside;
        }
        if (error != EEXIST) {
            problem = std::system_category().message(error);
            return std::nullopt;
        }
    }
    problem = "every name for a copy set aside is taken";
    return std::nullopt;
}

} // namespace velquin
