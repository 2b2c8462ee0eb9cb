#include "backends/linux/atspi/AtspiRoleNames.h"
#include "backends/linux/atspi/ElementAttributes.h"
#include "platform/ports/Accessibility.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace velquin {
namespace {

bool lists(const std::vector<std::string>& names, const char* name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

constexpr const char* textAttributes[] = {AXAttribute::title, AXAttribute::value, AXAttribute::help,
                                          AXAttribute::description, AXAttribute::selectedText};

TEST(ElementAttributesTest, APasswordFieldAnswersNoTextAttribute) {
    const auto names = attributeNamesOf({ATSPI_ROLE_PASSWORD_TEXT, true, false, false, true});
    for (const auto* attribute : textAttributes) {
        EXPECT_FALSE(lists(names, attribute)) << attribute;
        EXPECT_FALSE(answersAttribute(ATSPI_ROLE_PASSWORD_TEXT, attribute)) << attribute;
    }
    EXPECT_TRUE(lists(names, AXAttribute::role));
    EXPECT_TRUE(answersAttribute(ATSPI_ROLE_PASSWORD_TEXT, AXAttribute::parent));
    // Its subrole is what tells the product to keep away.
    EXPECT_TRUE(lists(names, AXAttribute::subrole));
    EXPECT_EQ(productSubroleName(ATSPI_ROLE_PASSWORD_TEXT), AXSubrole::secureTextField);
    for (const auto role : {ATSPI_ROLE_TEXT, ATSPI_ROLE_ENTRY, ATSPI_ROLE_LABEL}) {
        EXPECT_EQ(productSubroleName(role), std::nullopt) << role;
        EXPECT_FALSE(
            lists(attributeNamesOf({role, true, false, false, true}), AXAttribute::subrole))
            << role;
    }
}

TEST(ElementAttributesTest, NamesFollowWhatTheElementOffers) {
    const auto field = attributeNamesOf({ATSPI_ROLE_TEXT, true, false, false, true});
    for (const auto* attribute :
         {AXAttribute::title, AXAttribute::value, AXAttribute::description, AXAttribute::parent,
          AXAttribute::children, AXAttribute::selectedText}) {
        EXPECT_TRUE(lists(field, attribute)) << attribute;
        EXPECT_TRUE(answersAttribute(ATSPI_ROLE_TEXT, attribute)) << attribute;
    }
    EXPECT_FALSE(lists(field, AXAttribute::focusedUIElement));
    const auto button = attributeNamesOf({ATSPI_ROLE_PUSH_BUTTON});
    EXPECT_FALSE(lists(button, AXAttribute::value));
    EXPECT_FALSE(lists(button, AXAttribute::selectedText));
    // A slider holds a value but no text to select.
    EXPECT_FALSE(lists(attributeNamesOf({ATSPI_ROLE_SLIDER, true}), AXAttribute::selectedText));

    const auto application = attributeNamesOf({ATSPI_ROLE_APPLICATION});
    EXPECT_TRUE(lists(application, AXAttribute::focusedWindow));
    EXPECT_TRUE(lists(application, AXAttribute::focusedUIElement));
    EXPECT_TRUE(lists(attributeNamesOf({ATSPI_ROLE_FRAME}), AXAttribute::focusedUIElement));
    EXPECT_TRUE(lists(attributeNamesOf({ATSPI_ROLE_DIALOG}), AXAttribute::focusedUIElement));
    // The application is the top: the product climbs parents until there are none.
    EXPECT_FALSE(lists(application, AXAttribute::parent));

    const auto copy = attributeNamesOf({ATSPI_ROLE_MENU_ITEM, false, true, true});
    EXPECT_TRUE(lists(copy, AXAttribute::menuItemCmdChar));
    EXPECT_TRUE(lists(copy, AXAttribute::menuItemCmdModifiers));
    const auto lineUp = attributeNamesOf({ATSPI_ROLE_MENU_ITEM, false, true, false});
    EXPECT_FALSE(lists(lineUp, AXAttribute::menuItemCmdChar));
    EXPECT_TRUE(lists(lineUp, AXAttribute::menuItemCmdModifiers));
}

TEST(AtspiRoleNamesTest, MapsToTheProductsRoles) {
    struct Case {
        AtspiRole role;
        bool multiLine;
        std::u16string name;
    };
    const Case cases[] = {
        {ATSPI_ROLE_APPLICATION, false, AXRole::application},
        {ATSPI_ROLE_FRAME, false, AXRole::window},
        {ATSPI_ROLE_DIALOG, false, AXRole::window},
        {ATSPI_ROLE_MENU_BAR, false, AXRole::menuBar},
        {ATSPI_ROLE_MENU, false, AXRole::menu},
        {ATSPI_ROLE_MENU_ITEM, false, AXRole::menuItem},
        {ATSPI_ROLE_CHECK_MENU_ITEM, false, AXRole::menuItem},
        {ATSPI_ROLE_LABEL, true, u"AXStaticText"},
        {ATSPI_ROLE_TEXT, true, u"AXTextArea"},
        {ATSPI_ROLE_TEXT, false, u"AXTextField"},
        {ATSPI_ROLE_ENTRY, false, u"AXTextField"},
        {ATSPI_ROLE_PASSWORD_TEXT, false, u"AXTextField"},
        {ATSPI_ROLE_PUSH_BUTTON, false, u"AXButton"},
        {ATSPI_ROLE_REDUNDANT_OBJECT, false, u"AXUnknown"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(productRoleName(c.role, c.multiLine), c.name) << c.role;
    }
}

} // namespace
} // namespace velquin
