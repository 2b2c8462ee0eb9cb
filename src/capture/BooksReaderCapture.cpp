#include "capture/AccessibilityManager.h"
#include "capture/BooksTextCleaning.h"
#include "capture/OtherApplicationWait.h"
#include "capture/PasteboardSnapshot.h"
#include "platform/ports/Clock.h"
#include "platform/ports/KeyEventPoster.h"
#include "platform/ports/Pasteboard.h"
#include "platform/ports/Platform.h"
#include "platform/ports/RunLoop.h"
#include "platform/ports/Workspace.h"

namespace velquin {
namespace {

KeyEvent commandKeyDown(std::uint16_t keyCode, const std::u16string& characters, double uptime) {
    KeyEvent event;
    event.type = KeyEventType::KeyDown;
    event.keyCode = keyCode;
    event.modifierFlags = ModifierFlags::Command;
    event.characters = characters;
    event.charactersIgnoringModifiers = characters;
    event.timestamp = uptime;
    return event;
}

} // namespace

std::optional<std::u16string> AccessibilityManager::getStringForBooksApp() {
    auto& platform = Platform::current();
    auto& pasteboard = *platform.pasteboard;
    // With no application in front there is no process to post to; the rest runs all the same.
    const auto front = platform.workspace->frontmostApplication();
    const auto post = [&](std::uint16_t keyCode, const std::u16string& characters) {
        if (front) {
            platform.keyEventPoster->postToPid(
                front->pid, commandKeyDown(keyCode, characters, platform.clock->uptime()));
        }
    };

    post(KeyCode::Escape, u"");
    const auto snapshot = PasteboardSnapshot::save(pasteboard);
    pasteboard.clearContents();
    post(KeyCode::C, u"c");
    platform.runLoop->runFor(otherApplicationWaitSeconds);
    std::optional<std::u16string> copied;
    if (auto strings = pasteboard.readStrings(); strings && !strings->empty()) {
        copied = std::move(strings->front());
    }
    snapshot.restore(pasteboard);

    if (!copied) {
        return std::nullopt;
    }
    return cleanedBooksText(std::move(*copied));
}

} // namespace velquin
