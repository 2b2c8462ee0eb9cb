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
#include "platform/services/Text.h"

#include <algorithm>
#include <vector>

namespace velquin {
namespace {

constexpr std::uint16_t keyCodeV = 9;

void logNothingPasted(const std::string& reason) {
    Platform::current().log->write("Nothing pasted: " + reason);
}

bool hasSelection(const AXUIElement& element) {
    const auto selected = asString(element.copyAttributeValue(AXAttribute::selectedText));
    return selected && !selected->empty();
}

bool insertAtSelection(const std::vector<AXUIElement>& candidates, const std::u16string& text,
                       bool selectedOnly) {
    const AXValue value{text};
    return std::any_of(candidates.begin(), candidates.end(), [&](const AXUIElement& candidate) {
        return candidate.isAttributeSettable(AXAttribute::selectedText) &&
               (!selectedOnly || hasSelection(candidate)) &&
               candidate.setAttributeValue(AXAttribute::selectedText, value);
    });
}

// The element holding the selection wins, so that the text replaces what the user selected;
// with nothing selected, the focused element takes it at its caret, as the Paste command would,
// and the captured element only where the application names no focused element.
bool insertThroughEditableText(const std::optional<AXUIElement>& capturedFrom,
                               const std::vector<AXUIElement>& focused,
                               const std::u16string& text) {
    std::vector<AXUIElement> holders;
    if (capturedFrom) {
        holders.push_back(*capturedFrom);
    }
    holders.insert(holders.end(), focused.begin(), focused.end());
    if (insertAtSelection(holders, text, true)) {
        return true;
    }
    return insertAtSelection(focused.empty() ? holders : focused, text, false);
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

bool isTerminal(const AXUIElement& element) {
    return asString(element.copyAttributeValue(AXAttribute::role)) == AXRole::terminal;
}

bool pasteWithKeystroke(const AXUIElement& focused, const std::u16string& text) {
    auto& platform = Platform::current();
    const auto pid = focused.processIdentifier();
    if (platform.keyEventPoster == nullptr || !pid) {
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

std::size_t occurrences(std::u16string_view text, std::u16string_view of) {
    std::size_t count = 0;
    for (auto at = text.find(of); !of.empty() && at != std::u16string_view::npos;
         at = text.find(of, at + of.size())) {
        ++count;
    }
    return count;
}

// What the focused element shows before a paste through the pasteboard, to tell afterwards
// whether the paste arrived: an application may take the press or the keystroke and do nothing
// with it.
struct ShownText {
    std::u16string text;
    std::u16string selected;
};

std::optional<ShownText> shownText(const std::optional<AXUIElement>& element) {
    auto text = element ? asString(element->copyAttributeValue(AXAttribute::value)) : std::nullopt;
    if (!text) {
        return std::nullopt;
    }
    auto selected = asString(element->copyAttributeValue(AXAttribute::selectedText));
    return ShownText{std::move(*text), selected.value_or(u"")};
}

// In place: the text holds the translation once more than before, or it was already what the
// selection held and nothing needed to change. Where the text cannot be read, the paste is
// taken on trust.
bool arrived(const std::optional<AXUIElement>& element, const std::optional<ShownText>& before,
             const std::u16string& pasted) {
    const auto after = shownText(element);
    if (!before || !after) {
        return true;
    }
    return occurrences(after->text, pasted) > occurrences(before->text, pasted) ||
           (before->selected == pasted && after->text == before->text);
}

std::string nameOf(const AXUIElement& application) {
    const auto title = asString(application.copyAttributeValue(AXAttribute::title));
    return title && !title->empty() ? toUtf8(*title) : "the program of the window";
}

// An application that shows a window but lists no focused element of its own is not reachable
// through accessibility at all (on Linux: not on the accessibility bus).
bool offersItsElements(const AXUIElement& application) {
    const auto names = application.copyAttributeNames();
    return names &&
           std::find(names->begin(), names->end(), AXAttribute::focusedUIElement) != names->end();
}

// Why the keystroke may not go to `focused`; no value when it may.
std::optional<std::string> keystrokeRefusal(const AXUIElement& application,
                                            const std::optional<AXUIElement>& focused) {
    if (!offersItsElements(application)) {
        return nameOf(application) + " is not on the accessibility bus";
    }
    if (!focused) {
        return nameOf(application) + " has no enabled Paste command and no focused element";
    }
    if (isTerminal(*focused)) {
        return "the focused element is a terminal, which would take the paste keystroke as input";
    }
    if (!focused->isAttributeSettable(AXAttribute::value)) {
        return nameOf(application) +
               " has no enabled Paste command and its focused element is not editable";
    }
    return std::nullopt;
}

} // namespace

bool insertText(const AXUIElement& application, const PasteTarget& target,
                const std::u16string& text) {
    const auto focusedNow = focusedElementOf(application);
    std::vector<AXUIElement> focused;
    for (const auto& element : {target.focusedEarlier, focusedNow}) {
        if (element) {
            focused.push_back(*element);
        }
    }
    if (insertThroughEditableText(target.capturedFrom, focused, text)) {
        return true;
    }
    // The keystroke and the read-back go where typing would go now.
    const auto typingInto = focusedNow ? focusedNow : target.focusedEarlier;
    const auto before = shownText(typingInto);
    if (pasteThroughMenuCommands(application, text)) {
        if (arrived(typingInto, before, text)) {
            return true;
        }
        logNothingPasted("the Paste command left the focused text as it was");
        return false;
    }
    if (const auto refusal = keystrokeRefusal(application, typingInto)) {
        logNothingPasted(*refusal);
        return false;
    }
    if (!pasteWithKeystroke(*typingInto, text)) {
        logNothingPasted("the paste keystroke could not be sent");
        return false;
    }
    if (!arrived(typingInto, before, text)) {
        logNothingPasted("the paste keystroke left the focused text as it was");
        return false;
    }
    return true;
}

} // namespace velquin
