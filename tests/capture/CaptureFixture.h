#pragma once

#include "backends/sim/SimDesktop.h"
#include "backends/sim/SimPlatformInstallation.h"
#include "capture/AccessibilityManager.h"
#include "platform/services/Text.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace velquin {

inline PasteboardData bytes(std::string_view text) {
    return PasteboardData(text.begin(), text.end());
}

// Items with binary types as a user leaves them: the restorations must give back exactly these.
inline std::vector<SimPasteboardItem> userItems() {
    return {
        {{"public.png", PasteboardData{0x89, 'P', 'N', 'G', 0, 0xff, 0}},
         {PasteboardType::string, bytes("the user's text")}},
        {{"com.example.private", PasteboardData{}}, {"public.rtf", bytes("{\\rtf1 x}")}},
    };
}

// The simulated desktop, installed for the test, with a text editor whose window lies under the
// pointer: a text area holding "Hello world" with "Hello" selected, and the menus of an editor.
class CaptureFixture : public ::testing::Test {
protected:
    CaptureFixture() {
        editor.addEditMenus();
        editor.setDocument(u"Hello world", 0, 5);
        window = &editor.addWindow(u"Untitled", {{100, 100}, {800, 600}});
        textArea = &window->addChild(u"AXTextArea")
                        .set(AXAttribute::value, AXValue{std::u16string(u"Hello world")})
                        .setFrame({{120, 150}, {700, 500}});
        desktop.accessibility.setFocusedApplication(&editor);
        pointAt({300, 300});
        desktop.pasteboard.writeAsAnotherApplication(userItems());
    }

    // Moves the pointer to `point` given in the accessibility interface's coordinates, on the
    // main screen of 900 points' height.
    void pointAt(Point point) { desktop.pointer.moveTo({point.x, 900 - 1 - point.y}); }

    std::shared_ptr<SimElement> processedElement() const {
        const auto& element = AccessibilityManager::currentlyProcessedElement();
        return element ? SimElement::of(*element) : nullptr;
    }

    // The user's items as they must be after a restoration: types that gave no data are gone.
    static std::vector<SimPasteboardItem> restored(std::vector<SimPasteboardItem> items) {
        for (auto& item : items) {
            std::erase_if(item, [](const SimPasteboardEntry& entry) { return !entry.data; });
        }
        return items;
    }

    SimDesktop desktop;
    SimPlatformInstallation platform{desktop};
    SimApplication& editor = desktop.accessibility.addApplication(101, u"Editor");
    SimElement& root = editor.applicationElement();
    SimElement* window = nullptr;
    SimElement* textArea = nullptr;
};

} // namespace velquin
