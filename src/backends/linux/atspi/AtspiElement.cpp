#include "backends/linux/atspi/AtspiElement.h"

#include "backends/linux/atspi/AccessibleTextCleaning.h"
#include "backends/linux/atspi/AtspiApplicationUnits.h"
#include "backends/linux/atspi/AtspiCaret.h"
#include "backends/linux/atspi/AtspiFocus.h"
#include "backends/linux/atspi/AtspiFocusedElement.h"
#include "backends/linux/atspi/AtspiMenuBar.h"
#include "backends/linux/atspi/AtspiRequests.h"
#include "backends/linux/atspi/AtspiRoleNames.h"
#include "backends/linux/atspi/AtspiTextAtPoint.h"
#include "backends/linux/atspi/AtspiTextSelection.h"
#include "backends/linux/atspi/ElementAttributes.h"
#include "backends/linux/atspi/KnownMenuBars.h"
#include "backends/linux/atspi/MenuAccelerator.h"
#include "backends/linux/atspi/MenuBarOrder.h"
#include "backends/linux/qt/AccessibilityCoordinates.h"
#include "platform/services/Text.h"

#include <algorithm>
#include <limits>

namespace velquin {
namespace {

bool isMenuItemRole(AtspiRole role) {
    return role == ATSPI_ROLE_MENU_ITEM || role == ATSPI_ROLE_CHECK_MENU_ITEM ||
           role == ATSPI_ROLE_RADIO_MENU_ITEM || role == ATSPI_ROLE_MENU;
}

// GTK pads menu item names with blanks where the accelerator is drawn.
std::optional<AXValue> textValue(const std::optional<std::string>& text) {
    if (!text) {
        return std::nullopt;
    }
    const auto cleaned = cleanAccessibleText(*text);
    const auto end = cleaned.find_last_not_of(' ');
    if (end == std::string::npos) {
        return std::nullopt;
    }
    return AXValue{toUtf16(std::string_view(cleaned).substr(0, end + 1))};
}

AXValue number(std::int64_t value) {
    return AXValue{AXNumber{value}};
}

std::optional<AXValue> enabledValue(AtspiAccessible* accessible) {
    const auto states = stateSetOf(accessible);
    if (!states) {
        return std::nullopt;
    }
    const bool enabled = atspi_state_set_contains(states.get(), ATSPI_STATE_ENABLED) != FALSE;
    const bool sensitive = atspi_state_set_contains(states.get(), ATSPI_STATE_SENSITIVE) != FALSE;
    return number(enabled || sensitive ? 1 : 0);
}

std::optional<MenuAccelerator> acceleratorOf(AtspiAccessible* item) {
    const auto binding = acceleratorBindingOf(item);
    return binding ? parseMenuAccelerator(*binding) : std::nullopt;
}

AXValue::List handles(std::vector<AccessibleRef> accessibles) {
    AXValue::List list;
    for (auto& accessible : accessibles) {
        // Assigned in place: GCC 12 at -O2 takes the braced temporary for uninitialized.
        list.emplace_back().value = AtspiElement::handle(std::move(accessible));
    }
    return list;
}

std::optional<AXValue> menuBarChildren(const AccessibleRef& menuBar) {
    const auto known = knownMenusOf(menuBar);
    if (!known) {
        return std::nullopt;
    }
    const auto& menus = known->menus;
    AXValue::List list;
    for (const auto& slot : menuBarOrder(menus.size(), known->editMenu)) {
        list.push_back(AXValue{slot ? AtspiElement::handle(menus[*slot])
                                    : AtspiElement::handle(menuBar, ElementView::standInBarItem)});
    }
    return AXValue{std::move(list)};
}

} // namespace

AtspiElement::AtspiElement(AccessibleRef accessible, ElementView view,
                           std::optional<AtspiRole> knownRole)
    : accessible_(std::move(accessible))
    , view_(view)
    , role_(knownRole)
    , roleCapture_(currentCapture()) {}

AXUIElement AtspiElement::handle(AccessibleRef accessible, ElementView view,
                                 std::optional<AtspiRole> knownRole) {
    return AXUIElement(std::make_shared<AtspiElement>(std::move(accessible), view, knownRole));
}

AXUIElement AtspiElement::handleAtCaret(AccessibleRef accessible) {
    auto element = std::make_shared<AtspiElement>(std::move(accessible), ElementView::asItIs);
    element->atCaret_ = true;
    return AXUIElement(std::move(element));
}

// Each query below asks the application several things; one that has stopped answering is
// not asked at all.
std::optional<std::vector<std::string>> AtspiElement::copyAttributeNames() const {
    if (isSilentApplication(accessible_.get())) {
        return std::nullopt;
    }
    const auto role = liveRole();
    if (!role) {
        return std::nullopt;
    }
    if (view_ != ElementView::asItIs) {
        return std::vector<std::string>{AXAttribute::role, AXAttribute::title, AXAttribute::parent,
                                        AXAttribute::children, AXAttribute::enabled};
    }
    ElementTraits traits{*role};
    traits.hasText = hasTextInterface(accessible_.get());
    traits.holdsValue = traits.hasText || hasValueInterface(accessible_.get());
    if (isMenuItemRole(*role) && !isMenuInBar(*role)) {
        const auto accelerator = cachedAccelerator();
        traits.hasAccelerator = accelerator.has_value();
        traits.hasCommandCharacter = accelerator && accelerator->character;
    }
    return attributeNamesOf(traits);
}

std::optional<AXValue> AtspiElement::copyAttributeValue(std::string_view attribute) const {
    if (isSilentApplication(accessible_.get())) {
        return std::nullopt;
    }
    // Answered from what is known of the element alone, these must still find its application
    // there.
    const bool answeredLocally =
        attribute == AXAttribute::role || attribute == AXAttribute::subrole;
    const auto role = answeredLocally ? liveRole() : cachedRole();
    if (!role) {
        return std::nullopt;
    }
    switch (view_) {
    case ElementView::asItIs:
        return answersAttribute(*role, attribute) ? valueAsItIs(*role, attribute) : std::nullopt;
    case ElementView::menuOfBarItem:
        return valueOfMenuOfBarItem(attribute);
    case ElementView::standInBarItem:
        return valueOfStandIn(attribute);
    }
    return std::nullopt;
}

std::optional<AXValuePrefix> AtspiElement::copyValuePrefix(std::size_t units) const {
    if (view_ != ElementView::asItIs) {
        return AccessibilityElement::copyValuePrefix(units);
    }
    if (isSilentApplication(accessible_.get())) {
        return std::nullopt;
    }
    const auto role = cachedRole();
    if (!role || !answersAttribute(*role, AXAttribute::value)) {
        return std::nullopt;
    }
    // Asked for in characters, each of which is at least one UTF-16 code unit.
    const auto characters =
        static_cast<gint>(std::min<std::size_t>(units, std::numeric_limits<gint>::max()));
    const auto prefix = textPrefixOf(accessible_.get(), characters);
    if (!prefix) {
        const auto current = numberOf(accessible_.get());
        return current ? std::optional<AXValuePrefix>(AXValuePrefix{AXValue{AXNumber{*current}}})
                       : std::nullopt;
    }
    auto text = toUtf16(prefix->text);
    const bool complete = prefix->characterCount <= characters;
    const auto minimumLength =
        std::max(text.size(), static_cast<std::size_t>(prefix->characterCount));
    return AXValuePrefix{AXValue{std::move(text)}, complete, complete ? 0 : minimumLength};
}

std::optional<AXValue> AtspiElement::valueAsItIs(AtspiRole role, std::string_view attribute) const {
    auto* accessible = accessible_.get();
    if (attribute == AXAttribute::role) {
        if (isMenuInBar(role)) {
            return AXValue{std::u16string(AXRole::menuBarItem)};
        }
        const bool multiLine = hasState(accessible, ATSPI_STATE_MULTI_LINE).value_or(false);
        return AXValue{productRoleName(role, multiLine)};
    }
    if (attribute == AXAttribute::subrole) {
        auto subrole = productSubroleName(role);
        return subrole ? std::optional<AXValue>(AXValue{std::move(*subrole)}) : std::nullopt;
    }
    if (attribute == AXAttribute::title) {
        return textValue(nameOf(accessible));
    }
    if (attribute == AXAttribute::description) {
        return textValue(descriptionOf(accessible));
    }
    if (attribute == AXAttribute::value) {
        if (const auto text = textOf(accessible)) {
            return AXValue{toUtf16(*text)};
        }
        const auto current = numberOf(accessible);
        return current ? std::optional<AXValue>(AXValue{AXNumber{*current}}) : std::nullopt;
    }
    if (attribute == AXAttribute::children) {
        return childrenAsItIs(role);
    }
    if (attribute == AXAttribute::parent) {
        return parentAsItIs(role);
    }
    if (attribute == AXAttribute::enabled) {
        return enabledValue(accessible);
    }
    if (attribute == AXAttribute::menuItemCmdChar ||
        attribute == AXAttribute::menuItemCmdModifiers) {
        if (!isMenuItemRole(role) || isMenuInBar(role)) {
            return std::nullopt;
        }
        const auto accelerator = cachedAccelerator();
        if (!accelerator) {
            return std::nullopt;
        }
        if (attribute == AXAttribute::menuItemCmdModifiers) {
            return number(accelerator->modifiers);
        }
        return accelerator->character ? std::optional<AXValue>(AXValue{*accelerator->character})
                                      : std::nullopt;
    }
    if (attribute == AXAttribute::selectedText) {
        const auto selected = selectedTextOf(accessible);
        return selected ? std::optional<AXValue>(AXValue{toUtf16(*selected)}) : std::nullopt;
    }
    if (attribute == AXAttribute::focusedUIElement) {
        return focusedUIElementAsItIs(role);
    }
    if (attribute == AXAttribute::focusedWindow && role == ATSPI_ROLE_APPLICATION) {
        auto window = activeWindowOf(accessible);
        return window ? std::optional<AXValue>(AXValue{handle(std::move(window))}) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<AXValue> AtspiElement::childrenAsItIs(AtspiRole role) const {
    if (role == ATSPI_ROLE_MENU_BAR) {
        return menuBarChildren(accessible_);
    }
    if (isMenuInBar(role)) {
        return AXValue{AXValue::List{AXValue{handle(accessible_, ElementView::menuOfBarItem)}}};
    }
    auto children = childrenOf(accessible_.get());
    if (!children) {
        return std::nullopt;
    }
    // The product looks for the menu bar among the application's children.
    if (role == ATSPI_ROLE_APPLICATION) {
        if (auto menuBar = knownMenuBarOf(accessible_.get())) {
            children->push_back(std::move(menuBar));
        }
    }
    return AXValue{handles(std::move(*children))};
}

std::optional<AXValue> AtspiElement::parentAsItIs(AtspiRole role) const {
    if (role == ATSPI_ROLE_APPLICATION) {
        return std::nullopt;
    }
    if (role == ATSPI_ROLE_MENU_BAR) {
        GErrorSlot error;
        auto application =
            AccessibleRef::adopt(atspi_accessible_get_application(accessible_.get(), error.out()));
        if (error.failed() || !application) {
            return std::nullopt;
        }
        return AXValue{handle(std::move(application))};
    }
    auto parent = parentOf(accessible_.get());
    if (!parent) {
        return std::nullopt;
    }
    const auto parentRole = roleOf(parent.get());
    if (parentRole == ATSPI_ROLE_MENU) {
        const auto grandparent = parentOf(parent.get());
        if (grandparent && roleOf(grandparent.get()) == ATSPI_ROLE_MENU_BAR) {
            return AXValue{handle(std::move(parent), ElementView::menuOfBarItem, parentRole)};
        }
    }
    return AXValue{handle(std::move(parent), ElementView::asItIs, parentRole)};
}

std::optional<AXValue> AtspiElement::focusedUIElementAsItIs(AtspiRole role) const {
    if (!holdsKeyboardFocus(role)) {
        return std::nullopt;
    }
    auto focused = role == ATSPI_ROLE_APPLICATION ? focusedElementOf(accessible_.get())
                                                  : focusedElementIn(accessible_.get());
    return focused ? std::optional<AXValue>(AXValue{handle(std::move(focused))}) : std::nullopt;
}

std::optional<AXValue> AtspiElement::valueOfMenuOfBarItem(std::string_view attribute) const {
    if (attribute == AXAttribute::role) {
        return AXValue{std::u16string(AXRole::menu)};
    }
    if (attribute == AXAttribute::title) {
        return textValue(nameOf(accessible_.get()));
    }
    if (attribute == AXAttribute::parent) {
        return AXValue{handle(accessible_)};
    }
    if (attribute == AXAttribute::children) {
        auto items = childrenOf(accessible_.get());
        return items ? std::optional<AXValue>(AXValue{handles(std::move(*items))}) : std::nullopt;
    }
    if (attribute == AXAttribute::enabled) {
        return enabledValue(accessible_.get());
    }
    return std::nullopt;
}

std::optional<AXValue> AtspiElement::valueOfStandIn(std::string_view attribute) const {
    if (attribute == AXAttribute::role) {
        return AXValue{std::u16string(AXRole::menuBarItem)};
    }
    if (attribute == AXAttribute::parent) {
        return AXValue{handle(accessible_)};
    }
    if (attribute == AXAttribute::children) {
        return AXValue{AXValue::List{}};
    }
    if (attribute == AXAttribute::enabled) {
        return number(1);
    }
    return std::nullopt;
}

bool AtspiElement::isMenuInBar(AtspiRole role) const {
    if (role != ATSPI_ROLE_MENU) {
        return false;
    }
    if (!menuInBar_) {
        const auto parent = parentOf(accessible_.get());
        menuInBar_ = parent && roleOf(parent.get()) == ATSPI_ROLE_MENU_BAR;
    }
    return *menuInBar_;
}

// A role does not change while the element lives; once known it need not be asked again where
// the request that follows would fail anyway once the application has gone.
std::optional<AtspiRole> AtspiElement::cachedRole() const {
    return role_ ? role_ : liveRole();
}

// Where the answer rests on the role alone, it is asked again, unless it was asked in the
// capture that runs.
std::optional<AtspiRole> AtspiElement::liveRole() const {
    const auto capture = currentCapture();
    if (role_ && capture != 0 && roleCapture_ == capture) {
        return role_;
    }
    const auto role = roleOf(accessible_.get());
    if (role) {
        role_ = role;
        roleCapture_ = capture;
    }
    return role;
}

// Its names and its two command attributes all come from the accelerator.
std::optional<MenuAccelerator> AtspiElement::cachedAccelerator() const {
    if (!accelerator_) {
        accelerator_ = acceleratorOf(accessible_.get());
    }
    return *accelerator_;
}

bool AtspiElement::isSameElement(const AccessibilityElement& other) const {
    // The bus library keeps one object per element of an application while it is held.
    const auto* element = dynamic_cast<const AtspiElement*>(&other);
    return element != nullptr && element->accessible_.get() == accessible_.get() &&
           element->view_ == view_;
}

bool AtspiElement::performAction(std::string_view action) const {
    if (action != AXAction::press || view_ == ElementView::standInBarItem ||
        isSilentApplication(accessible_.get())) {
        return false;
    }
    const auto press = pressActionIndex(accessible_.get());
    return press && doAction(accessible_.get(), *press);
}

std::optional<AXUIElement> AtspiElement::copyElementAtPosition(float, float) const {
    return std::nullopt;
}

std::optional<std::int64_t> AtspiElement::characterIndexAtPosition(float x, float y) const {
    if (view_ != ElementView::asItIs) {
        return std::nullopt;
    }
    if (atCaret_) {
        const auto caret = caretOffsetOf(accessible_.get());
        return caret ? std::optional<std::int64_t>(*caret) : std::nullopt;
    }
    const auto units = rememberedApplicationUnits(processIdOf(accessible_.get()).value_or(0));
    const auto offset = characterOffsetAtPoint(
        accessible_.get(), applicationPoint(rootPointOnThisDesktop({x, y}), units));
    return offset ? std::optional<std::int64_t>(*offset) : std::nullopt;
}

std::optional<std::u16string> AtspiElement::textUnitAtIndex(AXTextUnit unit,
                                                            std::int64_t index) const {
    if (view_ != ElementView::asItIs || index < 0 || index > std::numeric_limits<gint>::max()) {
        return std::nullopt;
    }
    return textUnitAtOffset(accessible_.get(), unit, static_cast<gint>(index));
}

bool AtspiElement::isAttributeSettable(std::string_view attribute) const {
    if (view_ != ElementView::asItIs ||
        (attribute != AXAttribute::selectedText && attribute != AXAttribute::value) ||
        isSilentApplication(accessible_.get())) {
        return false;
    }
    // A terminal may say it is editable, but takes any text given to it as input.
    const auto role = cachedRole();
    if (!role || *role == ATSPI_ROLE_TERMINAL || !answersAttribute(*role, attribute)) {
        return false;
    }
    // Wherever the user could type, whatever the role and whether or not the toolkit offers
    // EditableText (Chromium, KTextEditor): the paste keystroke reaches it there.
    if (attribute == AXAttribute::value) {
        return hasState(accessible_.get(), ATSPI_STATE_EDITABLE).value_or(false);
    }
    return isEditableText(accessible_.get());
}

bool AtspiElement::setAttributeValue(std::string_view attribute, const AXValue& value) const {
    const auto* text = value.get<std::u16string>();
    if (text == nullptr || !isAttributeSettable(attribute)) {
        return false;
    }
    return attribute == AXAttribute::selectedText
               ? replaceSelection(accessible_.get(), toUtf8(*text))
               : replaceText(accessible_.get(), toUtf8(*text));
}

std::optional<int> AtspiElement::processIdentifier() const {
    return processIdOf(accessible_.get());
}

std::u16string AtspiElement::description() const {
    const auto pid = processIdOf(accessible_.get());
    return pid ? toUtf16("<AXUIElement pid=" + std::to_string(*pid) + ">")
               : u"<AXUIElement invalid>";
}

} // namespace velquin
