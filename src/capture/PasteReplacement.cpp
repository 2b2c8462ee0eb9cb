#include "capture/AccessibilityManager.h"
#include "capture/ElementUtilities.h"
#include "capture/MenuCommandSearch.h"
#include "capture/TextInsertion.h"
#include "platform/ports/Log.h"
#include "platform/ports/Platform.h"

namespace velquin {

bool AccessibilityManager::clickPasteMenuCommandForApplicationThatContainsAXElement(
    const std::u16string& andPasteText) {
    // A copy: a capture run during a wait may replace the remembered element.
    const auto element = currentlyProcessedElement();
    auto& log = *Platform::current().log;
    if (!element) {
        log.write("Nothing pasted: no text has been captured yet");
        return false;
    }
    const auto application = findApplicationContaining(*element);
    if (!application) {
        log.write("Nothing pasted: the application of the last capture does not answer");
        return false;
    }
    return insertText(*application, {element, std::nullopt}, andPasteText);
}

bool AccessibilityManager::clickPasteMenuCommandForApplicationAXElement(
    const std::optional<AXUIElement>& element, const std::u16string& andPasteText,
    const std::optional<AXUIElement>& focusedElement) {
    if (!element || !isApplicationElement(*element)) {
        Platform::current().log->write("Nothing pasted: no application has the keyboard focus");
        return false;
    }
    return insertText(*element, {std::nullopt, focusedElement}, andPasteText);
}

} // namespace velquin
