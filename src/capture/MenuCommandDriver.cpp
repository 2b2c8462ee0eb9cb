#include "capture/AccessibilityManager.h"
#include "capture/MenuCommandSearch.h"
#include "capture/OtherApplicationWait.h"
#include "capture/PasswordFields.h"
#include "capture/PasteboardSnapshot.h"
#include "capture/SelectedText.h"
#include "platform/ports/Log.h"
#include "platform/ports/Pasteboard.h"
#include "platform/ports/Platform.h"
#include "platform/ports/RunLoop.h"

namespace velquin {

std::optional<std::u16string>
AccessibilityManager::clickCopyMenuCommandForApplicationThatContainsAXElement(
    const std::optional<AXUIElement>& element) {
    if (!element) {
        return std::nullopt;
    }
    const auto application = findApplicationContaining(*element);
    if (!application) {
        return std::nullopt;
    }
    auto& platform = Platform::current();
    // Copy acts on the focused element, whatever lies under the pointer.
    if (const auto focused = focusedElementOf(*application); focused && isPasswordField(*focused)) {
        platform.log->write(passwordFieldSkipped);
        return std::nullopt;
    }
    auto& pasteboard = *platform.pasteboard;
    std::optional<std::u16string> copied;
    forEachMenuCommandItem(*application, u"C", [&](const AXUIElement& item) {
        const auto snapshot = PasteboardSnapshot::save(pasteboard);
        pasteboard.clearContents();
        item.performAction(AXAction::press);
        platform.runLoop->runFor(otherApplicationWaitSeconds);
        // A press whose read gives nothing keeps what an earlier press gave.
        if (auto strings = pasteboard.readStrings(); strings && !strings->empty()) {
            copied = std::move(strings->front());
        }
        snapshot.restore(pasteboard);
    });
    return copied;
}

} // namespace velquin
