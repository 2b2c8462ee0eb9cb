#pragma once

#include <filesystem>

namespace velquin {

// Counts the opens of one file by anyone on this machine, watched through inotify. The kernel
// merges identical events that nobody has read yet, so read `opensSinceLastCall` after each
// action whose opens must be told apart.
class FileOpenCounter {
public:
    explicit FileOpenCounter(const std::filesystem::path& file);
    ~FileOpenCounter();
    FileOpenCounter(const FileOpenCounter&) = delete;
    FileOpenCounter& operator=(const FileOpenCounter&) = delete;

    // Opens seen since construction or the previous call; never blocks.
    int opensSinceLastCall();

private:
    int descriptor_;
};

} // namespace velquin
