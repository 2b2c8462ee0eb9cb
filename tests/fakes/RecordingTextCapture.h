#pragma once

#include "capture/TextCapture.h"

#include <functional>
#include <vector>

namespace velquin {

// Answers captures as the test scripts them and records pastes.
class RecordingTextCapture final : public TextCapture {
public:
    std::optional<std::u16string> getStringForCurrentUIElement() override {
        ++elementCaptures;
        if (duringCapture) {
            duringCapture();
        }
        return textUnderPointer;
    }
    std::optional<std::u16string> getStringForBooksApp() override {
        ++booksCaptures;
        return booksText;
    }
    void clickPasteMenuCommandForApplicationThatContainsAXElement(
        const std::u16string& andPasteText) override {
        pastes.push_back(andPasteText);
        if (duringPaste) {
            duringPaste();
        }
    }

    std::optional<std::u16string> textUnderPointer;
    std::optional<std::u16string> booksText;
    // Runs inside a capture, as events handled during the capture's wait would.
    std::function<void()> duringCapture;
    // Runs inside a paste, as events handled during the paste's wait would.
    std::function<void()> duringPaste;
    int elementCaptures = 0;
    int booksCaptures = 0;
    std::vector<std::u16string> pastes;
};

} // namespace velquin
