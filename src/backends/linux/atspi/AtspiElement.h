#pragma once

#include "backends/linux/atspi/AtspiQueries.h"
#include "backends/linux/atspi/MenuAccelerator.h"
#include "platform/ports/Accessibility.h"

#include <cstdint>

namespace velquin {

// How an element appears to the product. GTK's menu bar holds its menus directly, while the
// product expects bar items that each hold one menu: a GTK menu in the bar is shown as the bar
// item, and once more as the menu inside it; stand-ins fill the positions that the application
// has no menu for.
enum class ElementView { asItIs, menuOfBarItem, standInBarItem };

// One element of another application over the accessibility bus. Every query asks the
// application; once it has quit, every query fails.
class AtspiElement final : public AccessibilityElement {
public:
    // For a stand-in, `accessible` is the menu bar it stands in. A role already asked of the
    // application need not be asked again.
    AtspiElement(AccessibleRef accessible, ElementView view,
                 std::optional<AtspiRole> knownRole = std::nullopt);
    static AXUIElement handle(AccessibleRef accessible, ElementView view = ElementView::asItIs,
                              std::optional<AtspiRole> knownRole = std::nullopt);
    // The focused element where no pointer is known: it stands where the pointer would, and its
    // caret is the character under it, whatever the point asked about.
    static AXUIElement handleAtCaret(AccessibleRef accessible);

    std::optional<std::vector<std::string>> copyAttributeNames() const override;
    std::optional<AXValue> copyAttributeValue(std::string_view attribute) const override;
    std::optional<AXValuePrefix> copyValuePrefix(std::size_t units) const override;
    bool isAttributeSettable(std::string_view attribute) const override;
    bool setAttributeValue(std::string_view attribute, const AXValue& value) const override;
    bool performAction(std::string_view action) const override;
    std::optional<AXUIElement> copyElementAtPosition(float x, float y) const override;
    std::optional<std::int64_t> characterIndexAtPosition(float x, float y) const override;
    std::optional<std::u16string> textUnitAtIndex(AXTextUnit unit,
                                                  std::int64_t index) const override;
    std::u16string description() const override;
    std::optional<int> processIdentifier() const override;
    bool isSameElement(const AccessibilityElement& other) const override;

private:
    std::optional<AtspiRole> cachedRole() const;
    std::optional<AtspiRole> liveRole() const;
    std::optional<MenuAccelerator> cachedAccelerator() const;
    std::optional<AXValue> valueAsItIs(AtspiRole role, std::string_view attribute) const;
    std::optional<AXValue> valueOfMenuOfBarItem(std::string_view attribute) const;
    std::optional<AXValue> valueOfStandIn(std::string_view attribute) const;
    std::optional<AXValue> childrenAsItIs(AtspiRole role) const;
    std::optional<AXValue> parentAsItIs(AtspiRole role) const;
    std::optional<AXValue> focusedUIElementAsItIs(AtspiRole role) const;
    bool isMenuInBar(AtspiRole role) const;

    AccessibleRef accessible_;
    ElementView view_;
    bool atCaret_ = false;
    // Asked once for the element's life, in the capture noted (0: outside one); a failed role is
    // asked again.
    mutable std::optional<AtspiRole> role_;
    mutable std::uint64_t roleCapture_ = 0;
    mutable std::optional<bool> menuInBar_;
    mutable std::optional<std::optional<MenuAccelerator>> accelerator_;
};

} // namespace velquin
