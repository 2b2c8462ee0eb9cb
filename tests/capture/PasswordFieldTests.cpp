#include "capture/AccessibilityTextCapture.h"
#include "capture/CaptureFixture.h"
#include "fakes/GestureKeys.h"
#include "fakes/RecordingAnalytics.h"
#include "fakes/RecordingPopover.h"
#include "fakes/SimulatedControllerServices.h"
#include "gesture/TranslationController.h"

#include <algorithm>

namespace velquin {
namespace {

constexpr char16_t secret[] = u"hunter2";
constexpr char secretUtf8[] = "hunter2";

// Below the fixture's text area, in the same window: a label and a careless password field
// that has the focus.
class PasswordFieldTest : public CaptureFixture {
protected:
    PasswordFieldTest() {
        label = &window->addChild(u"AXStaticText")
                     .set(AXAttribute::value, AXValue{std::u16string(u"Password:")})
                     .setFrame({{120, 660}, {150, 30}});
        field = &editor.addPasswordField(*window, {{300, 660}, {300, 30}}, secret);
    }

    bool logMentionsTheSecret() const {
        const auto lines = desktop.log.lines();
        return std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find(secretUtf8) != std::string::npos;
        });
    }

    SimElement* label = nullptr;
    SimElement* field = nullptr;
    const Point overField{400, 670};
    const Point overLabel{150, 670};
    const Point overTextArea{300, 300};
};

TEST_F(PasswordFieldTest, NothingIsReadOrCopiedWhenTheFieldIsUnderThePointerOrFocused) {
    struct Case {
        const char* name;
        Point pointer;
        bool fieldFocused;
    };
    const Case cases[] = {
        {"over the focused field", overField, true},
        // Its Copy would copy the document's selection, but the field is what the user points at.
        {"over the field, the text area focused", overField, false},
        {"over its label", overLabel, true},
        {"over the text area", overTextArea, true},
    };
    for (const auto& testCase : cases) {
        editor.setFocusedElement(testCase.fieldFocused ? field : textArea);
        pointAt(testCase.pointer);
        desktop.log.clear();
        const auto changeCount = desktop.pasteboard.changeCount();

        EXPECT_EQ(AccessibilityManager::getStringForCurrentUIElement(), std::nullopt)
            << testCase.name;
        desktop.runLoop.runFor(1);

        EXPECT_EQ(editor.copyItem().pressCount(), 0) << testCase.name;
        EXPECT_EQ(desktop.pasteboard.changeCount(), changeCount) << testCase.name;
        EXPECT_EQ(desktop.pasteboard.items(), userItems()) << testCase.name;
        EXPECT_TRUE(desktop.log.contains("Password field skipped")) << testCase.name;
        EXPECT_FALSE(logMentionsTheSecret()) << testCase.name;
    }
}

TEST_F(PasswordFieldTest, AFieldThatIsNeitherPointedAtNorFocusedLeavesTheCaptureAlone) {
    editor.setFocusedElement(textArea);
    pointAt(overLabel);

    EXPECT_EQ(AccessibilityManager::getStringForCurrentUIElement(), u"Hello");
    EXPECT_EQ(editor.copyItem().pressCount(), 1);
    EXPECT_FALSE(desktop.log.contains("Password field skipped"));
}

TEST_F(PasswordFieldTest, TheCopyCommandIsNotPressedWhileTheFieldHasTheFocus) {
    EXPECT_EQ(AccessibilityManager::clickCopyMenuCommandForApplicationThatContainsAXElement(
                  label->element()),
              std::nullopt);
    desktop.runLoop.runFor(1);

    EXPECT_EQ(editor.copyItem().pressCount(), 0);
    EXPECT_EQ(desktop.pasteboard.items(), userItems());
    EXPECT_FALSE(logMentionsTheSecret());
}

// The whole gesture: nothing reaches the popover, the log or the translation service.
class PasswordFieldGestureTest : public PasswordFieldTest {
protected:
    PasswordFieldGestureTest() {
        controller.googleTranslator = std::make_unique<GoogleTranslateByURL>(
            desktop.http, desktop.log, "example.test", "gtx");
        controller.currentDstLanguageCode = "de";
    }

    AccessibilityTextCapture capture;
    RecordingPopover popover;
    RecordingAnalytics analytics;
    TranslationController controller{
        simulatedControllerServices(desktop, capture, popover, analytics)};
};

TEST_F(PasswordFieldGestureTest, AGestureOverTheFieldSendsNothing) {
    pointAt(overField);
    startGesture(desktop.runLoop, tapsInto(controller));
    desktop.runLoop.runFor(1);

    ASSERT_EQ(popover.showings.size(), 1u);
    EXPECT_EQ(popover.showings[0].text, u"No text to translate");
    EXPECT_EQ(desktop.http.requestCount(), 0u);
    EXPECT_EQ(editor.copyItem().pressCount(), 0);
    EXPECT_EQ(desktop.pasteboard.items(), userItems());
    EXPECT_FALSE(logMentionsTheSecret());
}

} // namespace
} // namespace velquin
