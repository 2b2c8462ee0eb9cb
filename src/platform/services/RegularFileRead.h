#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace velquin {

struct RegularFileContents {
    enum class Outcome { Read, Missing, Refused };
    Outcome outcome = Outcome::Missing;
    std::string bytes;
    // Why the file was refused: unreadable, not a regular file, or larger than allowed.
    std::string problem;
};

// Reads `file` (following symbolic links) when it is a regular file of at most `maxBytes`.
// Never blocks on a FIFO or a device and never reads more than `maxBytes` + 1 bytes, whatever
// the file is. A name that leads nowhere is `Missing`.
RegularFileContents readRegularFile(const std::filesystem::path& file, std::size_t maxBytes);

} // namespace velquin
