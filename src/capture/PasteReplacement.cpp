#include "capture/AccessibilityManager.h"
#include "capture/ElementUtilities.h"
#include "capture/MenuCommandSearch.h"
#include "capture/OtherApplicationWait.h"
#include "capture/PasteboardSnapshot.h"
#include "platform/Pasteboard.h"
#include "platform/Platform.h"
#include "platform/RunLoop.h"

namespace velquin {
namespace {

// Offers the text as plain text only, presses the Paste item, and gives the user's items back
// after the wait.
void pasteThroughMenuCommands(const AXUIElement& application, const std::u16string& text) {
    auto& platform = Platform::current();
    auto& pasteboard = *platform.pasteboard;
    forEachMenuCommandItem(application, u"V", [&](const AXUIElement& item) {
        const auto snapshot = PasteboardSnapshot::save(pasteboard);
        pasteboard.clearContents();
        pasteboard.declareTypes({PasteboardType::string});
        pasteboard.setString(text, PasteboardType::string);
        item.performAction(AXAction::press);
        platform.runLoop->runFor(otherApplicationWaitSeconds);
        snapshot.restore(pasteboard);
    });
}

} // namespace

void AccessibilityManager::clickPasteMenuCommandForApplicationThatContainsAXElement(
    const std::u16string& andPasteText) {
    // A copy: a capture run during a wait may replace the remembered element.
    const auto element = currentlyProcessedElement();
    if (!element) {
        return;
    }
    if (const auto application = findApplicationContaining(*element)) {
        pasteThroughMenuCommands(*application, andPasteText);
    }
}

void AccessibilityManager::clickPasteMenuCommandForApplicationAXElement(
    const std::optional<AXUIElement>& element, const std::u16string& andPasteText) {
    if (element && isApplicationElement(*element)) {
        pasteThroughMenuCommands(*element, andPasteText);
    }
}

} // namespace velquin
