#pragma once

#include "capture/AccessibilityManager.h"
#include "capture/TextCapture.h"

namespace velquin {

// The translation controller's capture and paste, done by `AccessibilityManager` on the
// installed platform.
class AccessibilityTextCapture final : public TextCapture {
public:
    std::optional<std::u16string> getStringForCurrentUIElement() override {
        return AccessibilityManager::getStringForCurrentUIElement();
    }
    std::optional<std::u16string> getStringForBooksApp() override {
        return AccessibilityManager::getStringForBooksApp();
    }
    void clickPasteMenuCommandForApplicationThatContainsAXElement(
        const std::u16string& andPasteText) override {
        AccessibilityManager::clickPasteMenuCommandForApplicationThatContainsAXElement(
            andPasteText);
    }
};

} // namespace velquin
