#include "platform/services/StderrLog.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace velquin {
namespace {

// What `lines` look like once written through a log on a scratch stream.
std::string written(std::initializer_list<std::string> lines) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::tmpfile(), &std::fclose);
    StderrLog log(stream.get());
    for (const auto& line : lines) {
        log.write(line);
    }
    std::rewind(stream.get());
    std::string contents;
    char buffer[4096];
    while (const auto count = std::fread(buffer, 1, sizeof buffer, stream.get())) {
        contents.append(buffer, count);
    }
    return contents;
}

TEST(StderrLogTest, LongLinesAreCutAtACharacterBoundary) {
    constexpr auto cap = StderrLog::maxLineBytes;
    const std::string atCap(cap, 'a');
    const std::string euro = "\u20AC";
    struct Case {
        const char* name;
        std::string line;
        std::string expected;
    };
    const Case cases[] = {
        {"short", "Hallo Welt", "Hallo Welt\n"},
        {"at the cap", atCap, atCap + "\n"},
        {"one over", atCap + "b", atCap + "\u2026 (4097 bytes in all)\n"},
        {"character across the cap", atCap.substr(1) + euro,
         atCap.substr(1) + "\u2026 (4098 bytes in all)\n"},
        {"five megabytes", std::string(5'000'000, 'x'),
         std::string(cap, 'x') + "\u2026 (5000000 bytes in all)\n"},
    };
    for (const auto& [name, line, expected] : cases) {
        EXPECT_EQ(written({line}), expected) << name;
    }
    EXPECT_EQ(written({"one", "", "two"}), "one\n\ntwo\n");
}

} // namespace
} // namespace velquin
