#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velquin {

// Where `file` finally leads after its symbolic links (relative ones read from the link's
// folder); `file` itself when it is no link. No value for a loop or an unreadable link.
std::optional<std::filesystem::path> finalLinkTarget(const std::filesystem::path& file);

// Replaces the contents of `file` at once: readers see the old contents or the new, never a
// part. A symbolic link stays a link: the file it leads to is replaced, keeping its
// permissions. Refuses to replace anything but a regular file. False with `problem` set when
// the file was left as it was.
bool replaceFileContents(const std::filesystem::path& file, std::string_view contents,
                         std::string& problem);

} // namespace velquin
