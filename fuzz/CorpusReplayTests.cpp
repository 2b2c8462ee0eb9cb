#include "fuzz/FuzzEntries.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
#include <vector>

namespace velquin::fuzz {
namespace {

struct Target {
    const char* name;
    void (*entry)(const std::uint8_t*, std::size_t);
};

void PrintTo(const Target& target, std::ostream* out) {
    *out << target.name;
}

class CorpusReplayTest : public ::testing::TestWithParam<Target> {};

// Every seed and every input a fuzzer once crashed on goes through its entry again: an abort
// fails the test.
TEST_P(CorpusReplayTest, EveryKeptInputPasses) {
    const auto folder = std::filesystem::path(VELQUIN_FUZZ_CORPUS) / GetParam().name;
    std::vector<std::filesystem::path> files;
    for (const auto& each : std::filesystem::directory_iterator(folder)) {
        files.push_back(each.path());
    }
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty()) << folder;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                              std::istreambuf_iterator<char>());
        SCOPED_TRACE(file.filename().string());
        GetParam().entry(bytes.data(), bytes.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzzers, CorpusReplayTest,
                         ::testing::Values(Target{"translation_reply", translationReply},
                                           Target{"translation_address", translationAddress},
                                           Target{"preferences_file", preferencesFile},
                                           Target{"settings_file", settingsFile},
                                           Target{"shortcut_archive", shortcutArchive}),
                         [](const auto& target) { return std::string(target.param.name); });

} // namespace
} // namespace velquin::fuzz
