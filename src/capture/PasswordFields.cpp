#include "capture/PasswordFields.h"

#include "capture/ElementUtilities.h"
#include "capture/MenuCommandSearch.h"
#include "capture/SelectedText.h"

namespace velquin {

// The subrole alone decides: a secret in any kind of text element stays a secret.
bool isPasswordField(const AXUIElement& element) {
    return asString(element.copyAttributeValue(AXAttribute::subrole)) == AXSubrole::secureTextField;
}

bool capturingWouldReachPasswordField(const AXUIElement& element) {
    if (isPasswordField(element)) {
        return true;
    }
    const auto application = findApplicationContaining(element);
    const auto focused = application ? focusedElementOf(*application) : std::nullopt;
    return focused && isPasswordField(*focused);
}

} // namespace velquin
