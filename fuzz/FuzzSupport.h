#pragma once

#include "platform/ports/Log.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace velquin::fuzz {

// Aborts with `what` on standard error unless `holds`; libFuzzer and the corpus tests both
// report an abort as a failure.
void check(bool holds, const char* what);

// Counts lines instead of writing them: a fuzzer writes millions.
class CountingLog final : public Log {
public:
    void write(std::string_view) override { ++lines; }
    std::size_t lines = 0;
};

// A file in a folder of this process's own, rewritten with `size` bytes of `data` on each call,
// for code that reads only from a path.
std::filesystem::path scratchFileWith(const char* name, const std::uint8_t* data, std::size_t size);

} // namespace velquin::fuzz
