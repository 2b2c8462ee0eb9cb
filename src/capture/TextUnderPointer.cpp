#include "capture/AccessibilityManager.h"
#include "capture/AttributeTexts.h"
#include "capture/CharacterSets.h"
#include "capture/ElementUtilities.h"
#include "capture/PasswordFields.h"
#include "capture/RememberedAnswers.h"
#include "capture/ScreenPointConversion.h"
#include "capture/SelectedText.h"
#include "capture/TextCapture.h"
#include "capture/TextUnitUnderPointer.h"
#include "platform/ports/Log.h"
#include "platform/ports/Platform.h"
#include "platform/ports/PointerLocation.h"
#include "platform/ports/Screens.h"
#include "platform/ports/Workspace.h"

namespace velquin {
namespace {

std::optional<AXUIElement>& storedElement() {
    static std::optional<AXUIElement> element;
    return element;
}

std::optional<AXUIElement> focusedWindow(const AXUIElement& systemWide) {
    const auto application =
        asElement(systemWide.copyAttributeValue(AXAttribute::focusedApplication));
    if (!application) {
        return std::nullopt;
    }
    return asElement(application->copyAttributeValue(AXAttribute::focusedWindow));
}

} // namespace

const std::optional<AXUIElement>& AccessibilityManager::currentlyProcessedElement() {
    return storedElement();
}

std::optional<std::u16string> AccessibilityManager::getStringForCurrentUIElement() {
    auto& platform = Platform::current();
    const auto systemWide = platform.accessibility->createSystemWide();
    const auto position =
        flippedScreenPoint(platform.pointer->mouseLocation(), platform.screens->screenFrames());

    auto element = systemWide.copyElementAtPosition(static_cast<float>(position.x),
                                                    static_cast<float>(position.y));
    if (!element) {
        element = focusedWindow(systemWide);
        if (!element) {
            platform.log->write("element is nil");
            return std::nullopt;
        }
        platform.log->write("At least we found a focused window ");
    }
    storedElement() = element;
    // Within one capture each answer is asked for once; the stored element asks anew.
    const auto remembered = rememberingAnswers(*element);
    if (capturingWouldReachPasswordField(remembered)) {
        platform.log->write(passwordFieldSkipped);
        return std::nullopt;
    }

    // Read where the application exposes its selection; the Copy press, with its wait and its
    // pasteboard round trip, only where it does not. The local element, not the stored one:
    // work run during the Copy wait may capture again.
    const auto selection = readSelection(remembered);
    auto copied = selection.text;
    if (!copied && !selection.nothingSelectedInEditableText) {
        copied = clickCopyMenuCommandForApplicationThatContainsAXElement(remembered);
    }

    auto longest = longestAttributeText(remembered, translatedTextLimit);
    if (containsLetters(copied)) {
        return copied;
    }
    // Of a long text, what the user points at rather than its beginning.
    if (auto pointedAt = textUnitUnderPointer(remembered, position)) {
        return std::move(pointedAt->text);
    }
    return longest;
}

std::optional<AXUIElement> AccessibilityManager::getActiveApplicationElement() {
    const auto systemWide = Platform::current().accessibility->createSystemWide();
    return asElement(systemWide.copyAttributeValue(AXAttribute::focusedApplication));
}

std::optional<AXUIElement>
AccessibilityManager::getFocusedElementOfApplication(const AXUIElement& application) {
    return focusedElementOf(application);
}

bool AccessibilityManager::waitUntilApplicationHasKeyboardFocus(const AXUIElement& application,
                                                                double seconds) {
    const auto pid = application.processIdentifier();
    return pid &&
           Platform::current().workspace->waitUntilApplicationHasKeyboardFocus(*pid, seconds);
}

} // namespace velquin
