#include "backends/linux/atspi/AtspiRoleNames.h"

#include "platform/ports/Accessibility.h"

#include <utility>

namespace velquin {
namespace {

constexpr std::pair<AtspiRole, const char16_t*> roleNames[] = {
    {ATSPI_ROLE_APPLICATION, AXRole::application},
    {ATSPI_ROLE_FRAME, AXRole::window},
    {ATSPI_ROLE_WINDOW, AXRole::window},
    {ATSPI_ROLE_DIALOG, AXRole::window},
    {ATSPI_ROLE_FILE_CHOOSER, AXRole::window},
    {ATSPI_ROLE_ALERT, AXRole::window},
    {ATSPI_ROLE_MENU_BAR, AXRole::menuBar},
    {ATSPI_ROLE_MENU, AXRole::menu},
    {ATSPI_ROLE_POPUP_MENU, AXRole::menu},
    {ATSPI_ROLE_MENU_ITEM, AXRole::menuItem},
    {ATSPI_ROLE_CHECK_MENU_ITEM, AXRole::menuItem},
    {ATSPI_ROLE_RADIO_MENU_ITEM, AXRole::menuItem},
    {ATSPI_ROLE_TEAROFF_MENU_ITEM, AXRole::menuItem},
    {ATSPI_ROLE_LABEL, u"AXStaticText"},
    {ATSPI_ROLE_STATIC, u"AXStaticText"},
    {ATSPI_ROLE_CAPTION, u"AXStaticText"},
    {ATSPI_ROLE_ENTRY, AXRole::textField},
    {ATSPI_ROLE_PASSWORD_TEXT, AXRole::textField},
    {ATSPI_ROLE_PUSH_BUTTON, u"AXButton"},
    {ATSPI_ROLE_TOGGLE_BUTTON, u"AXCheckBox"},
    {ATSPI_ROLE_CHECK_BOX, u"AXCheckBox"},
    {ATSPI_ROLE_RADIO_BUTTON, u"AXRadioButton"},
    {ATSPI_ROLE_PAGE_TAB, u"AXRadioButton"},
    {ATSPI_ROLE_PAGE_TAB_LIST, u"AXTabGroup"},
    {ATSPI_ROLE_COMBO_BOX, u"AXPopUpButton"},
    {ATSPI_ROLE_LIST, u"AXList"},
    {ATSPI_ROLE_LIST_BOX, u"AXList"},
    {ATSPI_ROLE_LIST_ITEM, u"AXCell"},
    {ATSPI_ROLE_TABLE, u"AXTable"},
    {ATSPI_ROLE_TREE_TABLE, u"AXOutline"},
    {ATSPI_ROLE_TREE, u"AXOutline"},
    {ATSPI_ROLE_TABLE_CELL, u"AXCell"},
    {ATSPI_ROLE_SCROLL_PANE, u"AXScrollArea"},
    {ATSPI_ROLE_SCROLL_BAR, u"AXScrollBar"},
    {ATSPI_ROLE_SLIDER, u"AXSlider"},
    {ATSPI_ROLE_SPIN_BUTTON, u"AXIncrementor"},
    {ATSPI_ROLE_PROGRESS_BAR, u"AXProgressIndicator"},
    {ATSPI_ROLE_IMAGE, u"AXImage"},
    {ATSPI_ROLE_ICON, u"AXImage"},
    {ATSPI_ROLE_LINK, u"AXLink"},
    {ATSPI_ROLE_HEADING, u"AXHeading"},
    {ATSPI_ROLE_TOOL_BAR, u"AXToolbar"},
    {ATSPI_ROLE_SEPARATOR, u"AXSplitter"},
    {ATSPI_ROLE_DOCUMENT_WEB, u"AXWebArea"},
    {ATSPI_ROLE_FILLER, u"AXGroup"},
    {ATSPI_ROLE_PANEL, u"AXGroup"},
    {ATSPI_ROLE_SECTION, u"AXGroup"},
    {ATSPI_ROLE_STATUS_BAR, u"AXGroup"},
    {ATSPI_ROLE_TERMINAL, AXRole::terminal},
};

} // namespace

std::u16string productRoleName(AtspiRole role, bool multiLine) {
    if (role == ATSPI_ROLE_TEXT) {
        return multiLine ? u"AXTextArea" : AXRole::textField;
    }
    for (const auto& [atspiRole, name] : roleNames) {
        if (atspiRole == role) {
            return name;
        }
    }
    return u"AXUnknown";
}

std::optional<std::u16string> productSubroleName(AtspiRole role) {
    if (isPasswordRole(role)) {
        return AXSubrole::secureTextField;
    }
    return std::nullopt;
}

} // namespace velquin
