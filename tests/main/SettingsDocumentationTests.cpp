#include "SettingsDocumentation.h"
#include "backends/linux/system/LinuxSettings.h"

#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>

namespace velquin {
namespace {

TEST(SettingsDocumentationTest, TheManPageEscapesWhatRoffWouldReadAsItsOwn) {
    const std::vector<SettingsMemberLine> lines = {
        {"plain", R"("gtx")", "the client value"},
        {"hyphenated-name", R"(["dict-chrome-ex"])", "client values, one-by-one"},
        {"path", R"("C:\\dir")", R"(.a backslash \ and a leading dot)"},
        {"quoted", R"("")", "'a leading quote"},
    };
    std::ostringstream roff;
    printSettingsMembersRoff(roff, lines);
    EXPECT_EQ(roff.str(), ".TP\n"
                          "\\fBplain\\fR \"gtx\"\n"
                          "The client value.\n"
                          ".TP\n"
                          "\\fBhyphenated\\-name\\fR [\"dict\\-chrome\\-ex\"]\n"
                          "Client values, one-by-one.\n"
                          ".TP\n"
                          "\\fBpath\\fR \"C:\\e\\edir\"\n"
                          "\\&.a backslash \\e and a leading dot.\n"
                          ".TP\n"
                          "\\fBquoted\\fR \"\"\n"
                          "\\&'a leading quote.\n");
}

// README's table is the user's reference too: each row names a member, its default as the
// file holds it and its meaning, as the documentation's table does, in the same order; its
// meanings may mark words as code.
TEST(SettingsDocumentationTest, ReadmesSettingsTableIsTheDocumentationsTable) {
    std::ifstream readme(VELQUIN_README);
    ASSERT_TRUE(readme) << VELQUIN_README;
    const std::regex row(R"(^\| `([^`]+)` \| `([^`]+)` \| (.*) \|$)");
    std::vector<SettingsMemberLine> rows;
    bool inSettings = false;
    for (std::string line; std::getline(readme, line);) {
        if (line.starts_with("## ")) {
            inSettings = line == "## Settings";
        }
        std::smatch match;
        if (inSettings && std::regex_match(line, match, row)) {
            auto meaning = match[3].str();
            std::erase(meaning, '`');
            rows.push_back({match[1], match[2], meaning});
        }
    }
    const auto documented = settingsMemberLinesOnLinux();
    ASSERT_EQ(rows.size(), documented.size());
    for (std::size_t index = 0; index < rows.size(); ++index) {
        EXPECT_EQ(rows[index].name, documented[index].name);
        EXPECT_EQ(rows[index].value, documented[index].value) << rows[index].name;
        EXPECT_EQ(rows[index].meaning, documented[index].meaning) << rows[index].name;
    }
}

} // namespace
} // namespace velquin
