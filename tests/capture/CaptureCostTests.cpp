#include "capture/CaptureFixture.h"
#include "capture/TextCapture.h"

#include <sstream>

namespace velquin {
namespace {

// What one capture asks of the applications, over the fixture's editor and over a field of
// another application (no menus) beside it.
class CaptureCostTest : public CaptureFixture {
protected:
    CaptureCostTest() {
        field = &other.addWindow(u"Log", {{950, 100}, {300, 300}})
                     .addChild(u"AXTextArea")
                     .setFrame({{1000, 150}, {100, 50}});
    }

    std::optional<std::u16string> captureCounted() {
        desktop.accessibility.forgetQueries();
        return AccessibilityManager::getStringForCurrentUIElement();
    }

    // Every attribute of an element that was read more than once, for the failure message.
    static std::string readsTwice(const SimApplication& application) {
        std::ostringstream twice;
        for (const auto& [key, count] : application.queries().reads) {
            if (count > 1) {
                twice << key.second << " of " << key.first << " read " << count << " times; ";
            }
        }
        return twice.str();
    }

    SimApplication& other = desktop.accessibility.addApplication(303, u"Other");
    SimElement* field = nullptr;
};

TEST_F(CaptureCostTest, NoAttributeIsAskedTwiceAndTheCountStaysPinned) {
    editor.addTextView(*window, {{120, 150}, {700, 500}}, true);
    window->addChild(u"AXStaticText")
        .set(AXAttribute::value, AXValue{std::u16string(u"Line 1")})
        .setFrame({{120, 660}, {100, 20}});
    struct Case {
        const char* path;
        Point pointer;
        std::size_t selectionLength;
        std::optional<std::u16string> expected;
        std::uint64_t queries;
    };
    // Hit test; the password checks of the element and of the focused one (here the same);
    // the selection; the four attribute texts. On a label the focused view's selection besides.
    // With nothing selected in the editable view no Copy item is searched for.
    const Case cases[] = {
        {"selection under the pointer", {300, 300}, 5, u"Hello", 14},
        {"selection in the focused view, pointer on a label", {150, 665}, 5, u"Hello", 16},
        {"nothing selected", {300, 300}, 0, u"Hello world", 15},
    };
    for (const auto& testCase : cases) {
        editor.setDocument(u"Hello world", 0, testCase.selectionLength);
        pointAt(testCase.pointer);
        EXPECT_EQ(captureCounted(), testCase.expected) << testCase.path;
        EXPECT_EQ(readsTwice(editor), "") << testCase.path;
        EXPECT_EQ(desktop.accessibility.queryCount(), testCase.queries) << testCase.path;
        EXPECT_EQ(editor.copyItem().pressCount(), 0) << testCase.path;
    }
}

// The fixture's text area shows no selection, so its Copy item is pressed.
TEST_F(CaptureCostTest, TheCopyPathAsksNothingTwice) {
    EXPECT_EQ(captureCounted(), u"Hello");
    EXPECT_EQ(editor.copyItem().pressCount(), 1);
    EXPECT_EQ(readsTwice(editor), "");
    EXPECT_EQ(desktop.accessibility.queryCount(), 35u);
}

TEST_F(CaptureCostTest, ALongValueIsReadOnlyAsFarAsItCanWin) {
    constexpr std::size_t limit = translatedTextLimit;
    // One character past the limit, even one of two code units.
    constexpr std::size_t read = limit + 2;
    const std::u16string document = u"Hello " + std::u16string(5'000'000, u'x');
    const std::u16string lettersLate = std::u16string(3 * limit, u'7') + u"Hello";
    const std::u16string longerThanRead(limit + 100, u'y');
    const std::u16string longerThanDocument(document.size() + 1, u'z');
    struct Case {
        const char* name;
        std::u16string value;
        std::u16string description;
        std::u16string expected;
        // Of the value, in all.
        std::size_t unitsRead;
    };
    const Case cases[] = {
        {"a long document", document, u"Log", document.substr(0, read), read},
        // Only the whole text can tell that it holds a letter.
        {"letters after the limit", lettersLate, u"", lettersLate, read + lettersLate.size()},
        // The value's whole length is known without reading it.
        {"a description longer than what was read", document, longerThanRead,
         document.substr(0, read), read},
        {"a description longer than the document", document, longerThanDocument, longerThanDocument,
         read + document.size()},
        {"a description as long as the document", document, std::u16string(document.size(), u'z'),
         document.substr(0, read), read},
        {"a short value", u"Hello", u"", u"Hello", 5},
    };
    pointAt({1010, 160});
    for (const auto& testCase : cases) {
        field->set(AXAttribute::value, {testCase.value});
        field->set(AXAttribute::description, {testCase.description});
        EXPECT_EQ(captureCounted(), testCase.expected) << testCase.name;
        EXPECT_EQ(other.queries().valueUnitsRead, testCase.unitsRead) << testCase.name;
        EXPECT_EQ(readsTwice(other), "") << testCase.name;
    }
}

} // namespace
} // namespace velquin
