#include "capture/TextInsertion.h"

#include "capture/ElementUtilities.h"
#include "capture/MenuCommandSearch.h"
#include "capture/OtherApplicationWait.h"
#include "capture/PasteboardSnapshot.h"
#include "capture/SelectedText.h"
#include "platform/ports/Clock.h"
#include "platform/ports/KeyEventPoster.h"
#include "platform/ports/Log.h"
#include "platform/ports/Pasteboard.h"
#include "platform/ports/Platform.h"
#include "platform/ports/RunLoop.h"

#include <vector>

namespace velquin {
namespace {

constexpr std::uint16_t keyCodeV = 9;

bool hasSelection(const AXUIElement& element) {
    const auto selected = asString(element.copyAttributeValue(AXAttribute::selectedText));
    return selected && !selected->empty();
}

// The element holding the selection wins, so that the text replaces what the user selected;
// without one, the first that takes text inserts it at its caret.
bool insertThroughEditableText(const std::vector<AXUIElement>& candidates,
                               const std::u16string& text) {
    const AXValue value{text};
    for (const bool selectedOnly : {true, false}) {
        for (const auto& candidate : candidates) {
            if (candidate.isAttributeSettable(AXAttribute::selectedText) &&
                (!selectedOnly || hasSelection(candidate)) &&
                candidate.setAttributeValue(AXAttribute::selectedText, value)) {
                return true;
            }
        }
    }
    return false;
}

// Offers the text as plain text only for the duration of `paste`, then gives the user's items
// back. `paste` says whether it asked the application for anything worth waiting for.
template <typename Paste> bool withTextOnPasteboard(const std::u16string& text, Paste paste) {
    auto& platform = Platform::current();
    auto& pasteboard = *platform.pasteboard;
    const auto snapshot = PasteboardSnapshot::save(pasteboard);
    pasteboard.clearContents();
    pasteboard.declareTypes({PasteboardType::string});
    pasteboard.setString(text, PasteboardType::string);
    const bool asked = paste();
    if (asked) {
        platform.runLoop->runFor(otherApplicationWaitSeconds);
    }
    snapshot.restore(pasteboard);
    return asked;
}

bool pasteThroughMenuCommands(const AXUIElement& application, const std::u16string& text) {
    bool pressed = false;
    forEachMenuCommandItem(application, u"V", [&](const AXUIElement& item) {
        withTextOnPasteboard(text, [&] {
            item.performAction(AXAction::press);
            return true;
        });
        pressed = true;
    });
    return pressed;
}

// A terminal, a list or a button has no text to paste into: the keystroke would mean something
// else there.
bool isEditableText(const AXUIElement& element) {
    const auto role = asString(element.copyAttributeValue(AXAttribute::role));
    return (role == u"AXTextArea" || role == u"AXTextField") &&
           element.isAttributeSettable(AXAttribute::value);
}

bool pasteWithKeystroke(const std::optional<AXUIElement>& focused, const std::u16string& text) {
    auto& platform = Platform::current();
    const auto pid = focused ? focused->processIdentifier() : std::nullopt;
    if (platform.keyEventPoster == nullptr || !pid || !isEditableText(*focused)) {
        return false;
    }
    KeyEvent event;
    event.keyCode = keyCodeV;
    event.modifierFlags = ModifierFlags::Command;
    event.characters = u"v";
    event.charactersIgnoringModifiers = u"v";
    event.timestamp = platform.clock->uptime();
    return withTextOnPasteboard(text,
                                [&] { return platform.keyEventPoster->postToPid(*pid, event); });
}

} // namespace

bool insertText(const AXUIElement& application, const std::optional<AXUIElement>& target,
                const std::u16string& text) {
    const auto focused = focusedElementOf(application);
    std::vector<AXUIElement> candidates;
    if (target) {
        candidates.push_back(*target);
    }
    if (focused) {
        candidates.push_back(*focused);
    }
    if (insertThroughEditableText(candidates, text) ||
        pasteThroughMenuCommands(application, text) || pasteWithKeystroke(focused, text)) {
        return true;
    }
    Platform::current().log->write("Nothing pasted: the application takes no text, has no "
                                   "enabled Paste command and no focused text to paste into");
    return false;
}

} // namespace velquin
