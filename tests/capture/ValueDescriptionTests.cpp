#include "backends/sim/SimApplication.h"
#include "capture/ValueDescription.h"

#include <gtest/gtest.h>

namespace velquin {
namespace {

TEST(DescriptionOfValueTest, EachKindOfValueHasItsForm) {
    struct Case {
        AXValue value;
        std::u16string expected;
    };
    const Case cases[] = {
        {{u"Hello"}, u"Hello"},
        {{AXNumber{std::int64_t{-42}}}, u"-42"},
        {{AXNumber{0.5}}, u"0.5"},
        {{Point{12.5, 1e7}}, u"<AXPointValue x=12.5 y=1e+07>"},
        {{Size{640, 480.25}}, u"<AXSizeValue w=640 h=480.25>"},
        {{Rect{{1, 2}, {3, 4}}}, u"<AXRectValue  x=1 y=2 w=3 h=4>"},
        {{AXRange{7, 12}}, u"<AXRangeValue pos=7 len=12>"},
        {{AXValue::List{{u"a"}, {u"b"}, {AXNumber{std::int64_t{1}}}}}, u"<array of size 3>"},
        {{AXValue::List{}}, u"<array of size 0>"},
        {{AXOpaqueValue{}}, u"AXValue???"},
        {{AXOtherValue{u"file:///tmp/a.txt"}}, u"file:///tmp/a.txt"},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(descriptionOfValue(testCase.value), testCase.expected);
    }
}

class ElementDescriptionTest : public ::testing::Test {
protected:
    SimRunLoop runLoop;
    SimPasteboard pasteboard;
    SimApplication application{runLoop, pasteboard, 7, u"Settings"};
    SimElement& window = application.addWindow(u"Preferences", {{0, 0}, {400, 300}});
};

TEST_F(ElementDescriptionTest, AnElementIsDescribedByItsRoleAndTitleOrElseGenerically) {
    auto& radio = window.addChild(u"AXRadioButton").set(AXAttribute::title, {u"General"});
    auto& untitled = window.addChild(u"AXGroup");
    auto& roleless = window.addChild(u"AXGroup").remove(AXAttribute::role);

    EXPECT_EQ(descriptionOfValue({radio.element()}), u"<AXRadioButton: \u201CGeneral\u201D>");
    EXPECT_EQ(descriptionOfValue({untitled.element()}), u"<AXGroup>");
    EXPECT_EQ(descriptionOfValue({roleless.element()}), u"<AXUIElement pid=7>");
}

TEST_F(ElementDescriptionTest, AnAttributeThatCannotBeReadHasNoDescription) {
    window.set(AXAttribute::value, {AXRange{0, 3}});
    EXPECT_EQ(descriptionOfAttributeValue(window.element(), AXAttribute::value),
              u"<AXRangeValue pos=0 len=3>");
    EXPECT_EQ(descriptionOfAttributeValue(window.element(), AXAttribute::help), std::nullopt);

    application.quit();
    EXPECT_EQ(descriptionOfAttributeValue(window.element(), AXAttribute::title), std::nullopt);
}

} // namespace
} // namespace velquin
