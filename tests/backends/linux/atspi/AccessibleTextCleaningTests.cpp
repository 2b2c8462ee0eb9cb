#include "backends/linux/atspi/AccessibleTextCleaning.h"

#include <gtest/gtest.h>

namespace velquin {
namespace {

struct CleaningCase {
    const char* given;
    const char* expected;
};

TEST(AccessibleTextCleaningTest, DropsObjectReplacementCharactersAndReadsRichTextAsPlainText) {
    const CleaningCase cases[] = {
        {"Plain text stays", "Plain text stays"},
        {"", ""},
        // A browser tab's title ends in the character that stands for its icon.
        {"Example Domain \xEF\xBF\xBC", "Example Domain "},
        {"\xEF\xBF\xBC"
         "a\xEF\xBF\xBC"
         "b\xEF\xBF\xBC\xEF\xBF\xBC",
         "ab"},
        {"\xEF\xBF\xBC", ""},
        // Qt's tooltips.
        {"<p style=\"margin-top:0px\">Open a <b>file</b></p>", "Open a file"},
        {"<html><head/><body><p>Save &amp; quit&nbsp;now</p></body></html>", "Save & quit now"},
        {"<qt>1 &lt; 2 &#x263A;</qt>", "1 < 2 \xE2\x98\xBA"},
        {"  <P>Upper-case tag</P>", "Upper-case tag"},
        {"<p>First</p><p>Second</p>", "First\nSecond"},
        {"<span style='color:red'>Red</span>\xEF\xBF\xBC", "Red"},
        // Texts that merely hold angle brackets are no markup.
        {"a < b and c > d", "a < b and c > d"},
        {"<none of these> &amp;", "<none of these> &amp;"},
        {"<pre-release>", "<pre-release>"},
        {"<bold>", "<bold>"},
        {"<", "<"},
        {"x <p>late tag</p>", "x <p>late tag</p>"},
    };
    for (const auto& [given, expected] : cases) {
        EXPECT_EQ(cleanAccessibleText(given), expected) << given;
    }
}

} // namespace
} // namespace velquin
