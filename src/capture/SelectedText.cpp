#include "capture/SelectedText.h"

#include "capture/ElementUtilities.h"
#include "capture/MenuCommandSearch.h"

namespace velquin {

std::optional<AXUIElement> focusedElementOf(const AXUIElement& application) {
    return asElement(application.copyAttributeValue(AXAttribute::focusedUIElement));
}

SelectionRead readSelection(const AXUIElement& element) {
    auto own = asString(element.copyAttributeValue(AXAttribute::selectedText));
    if (own && !own->empty()) {
        return {std::move(own)};
    }
    // The pointer may rest on a label or a button while the selection is in the document.
    const auto application = findApplicationContaining(element);
    const auto focused = application ? focusedElementOf(*application) : std::nullopt;
    auto ofFocused =
        focused ? asString(focused->copyAttributeValue(AXAttribute::selectedText)) : std::nullopt;
    if (ofFocused && !ofFocused->empty()) {
        return {std::move(ofFocused)};
    }
    // Nothing selected is no selection: the Copy command may still know what to copy (the row of
    // a list), but not in a text the user types in, whether it has the focus or the pointer (the
    // element KTextEditor names as focused tells no selection).
    const bool editable = (ofFocused && focused->isAttributeSettable(AXAttribute::value)) ||
                          (own && element.isAttributeSettable(AXAttribute::value));
    return {std::nullopt, editable};
}

} // namespace velquin
