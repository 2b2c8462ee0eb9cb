#include "AccessibleDesktop.h"
#include "EventPump.h"
#include "FakeWindowManager.h"
#include "backends/linux/atspi/AtspiAccessibility.h"
#include "backends/linux/atspi/AtspiElement.h"
#include "backends/linux/atspi/AtspiFocus.h"
#include "backends/linux/atspi/X11Workspace.h"
#include "capture/MenuCommandSearch.h"
#include "platform/services/Text.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <unistd.h>

namespace velquin {
namespace {

using namespace std::chrono_literals;

constexpr char document[] = "The quick brown fox";

struct Editor {
    const char* program;
    // The application's name on the accessibility bus.
    const char* busName;
};

std::ostream& operator<<(std::ostream& stream, const Editor& editor) {
    return stream << editor.program;
}

std::optional<std::u16string> stringOf(const AXUIElement& element, const char* attribute) {
    const auto value = element.copyAttributeValue(attribute);
    const auto* string = value ? value->get<std::u16string>() : nullptr;
    return string ? std::optional<std::u16string>(*string) : std::nullopt;
}

AccessibleRef applicationNamed(const std::string& name) {
    for (auto& application : otherApplications(getpid())) {
        if (nameOf(application.get()) == name) {
            return std::move(application);
        }
    }
    return {};
}

// The editor's text view, found as a screen reader would: the editable text showing `text`.
AccessibleRef textViewShowing(AtspiAccessible* application, const std::string& text) {
    std::vector<AccessibleRef> pending{AccessibleRef::retain(application)};
    while (!pending.empty()) {
        auto node = std::move(pending.back());
        pending.pop_back();
        if (roleOf(node.get()) == ATSPI_ROLE_TEXT && textOf(node.get()) == text) {
            return node;
        }
        for (auto& child : childrenOf(node.get()).value_or(std::vector<AccessibleRef>{})) {
            pending.push_back(std::move(child));
        }
    }
    return {};
}

// Where character `offset` of the text view shows on the screen.
std::optional<std::pair<int, int>> characterCentre(AtspiAccessible* textView, int offset) {
    const auto text = GObjectRef<AtspiText>::adopt(atspi_accessible_get_text_iface(textView));
    GErrorSlot error;
    std::unique_ptr<AtspiRect, decltype(&g_free)> extents(
        atspi_text_get_character_extents(text.get(), offset, ATSPI_COORD_TYPE_SCREEN, error.out()),
        g_free);
    if (error.failed() || !extents || extents->width <= 0) {
        return std::nullopt;
    }
    return std::pair{extents->x + extents->width / 2, extents->y + extents->height / 2};
}

class TextEditingTest : public ::testing::TestWithParam<Editor> {
protected:
    static void SetUpTestSuite() { desktop_ = std::make_unique<AccessibleDesktop>(); }
    static void TearDownTestSuite() { desktop_.reset(); }

    void SetUp() override {
        ensureQtApplication();
        editor_ = desktop_->startEditor(GetParam().program, document);
        ASSERT_TRUE(pumpUntil(
            [&] {
                application_ = applicationNamed(GetParam().busName);
                textView_ =
                    application_ ? textViewShowing(application_.get(), document) : AccessibleRef();
                return static_cast<bool>(textView_);
            },
            60s));
        pid_ = processIdOf(application_.get()).value_or(0);
        ASSERT_GT(pid_, 0);
    }

    // What a click on the window does; there is no window manager to ask. The search fails
    // when a window it walks goes away meanwhile (the previous editor's, a clipboard owner's).
    void focusEditorWindow() const {
        EXPECT_TRUE(pumpUntil(
            [&] {
                return runToEnd({"xdotool", "search", "--sync", "--onlyvisible", "--pid",
                                 std::to_string(pid_), ".", "windowfocus", "--sync"},
                                desktop_->display().environment()) == 0;
            },
            20s));
    }

    void doubleClick(int offset) const {
        const auto point = characterCentre(textView_.get(), offset);
        ASSERT_TRUE(point);
        ASSERT_EQ(runToEnd({"xdotool", "mousemove", std::to_string(point->first),
                            std::to_string(point->second), "click", "--repeat", "2", "--delay",
                            "60", "1"},
                           desktop_->display().environment()),
                  0);
    }

    static std::unique_ptr<AccessibleDesktop> desktop_;
    std::unique_ptr<ChildProcess> editor_;
    AccessibleRef application_;
    AccessibleRef textView_;
    int pid_ = 0;
};

std::unique_ptr<AccessibleDesktop> TextEditingTest::desktop_;

TEST_P(TextEditingTest, TheFocusedTextViewGivesItsSelectionAndReplacesIt) {
    X11Workspace workspace(desktop_->display().name());
    focusEditorWindow();
    EXPECT_TRUE(workspace.waitUntilApplicationHasKeyboardFocus(pid_, 20));

    const auto application = AtspiElement::handle(application_);
    std::optional<AXUIElement> focused;
    ASSERT_TRUE(pumpUntil(
        [&] {
            const auto value = application.copyAttributeValue(AXAttribute::focusedUIElement);
            const auto* element = value ? value->get<AXUIElement>() : nullptr;
            focused = element ? std::optional<AXUIElement>(*element) : std::nullopt;
            return focused && stringOf(*focused, AXAttribute::value) == u"The quick brown fox";
        },
        10s));
    const auto textView = AtspiElement::handle(textView_);
    EXPECT_EQ(stringOf(*focused, AXAttribute::selectedText), u"");
    const auto names = textView.copyAttributeNames().value_or(std::vector<std::string>{});
    EXPECT_NE(std::find(names.begin(), names.end(), AXAttribute::selectedText), names.end());
    EXPECT_TRUE(textView.isAttributeSettable(AXAttribute::selectedText));
    EXPECT_TRUE(textView.isAttributeSettable(AXAttribute::value));
    EXPECT_FALSE(textView.isAttributeSettable(AXAttribute::title));
    EXPECT_EQ(textView.processIdentifier(), pid_);

    doubleClick(5);
    EXPECT_TRUE(
        pumpUntil([&] { return stringOf(textView, AXAttribute::selectedText) == u"quick"; }, 10s));
    EXPECT_EQ(stringOf(*focused, AXAttribute::selectedText), u"quick");

    // Past ASCII: the length the bridges are told must not cut or pad the text.
    ASSERT_TRUE(focused->setAttributeValue(AXAttribute::selectedText, AXValue{u"slow é"}));
    EXPECT_TRUE(pumpUntil(
        [&] { return stringOf(textView, AXAttribute::value) == u"The slow é brown fox"; }, 10s))
        << toUtf8(stringOf(textView, AXAttribute::value).value_or(u"(none)"));
    // Nothing selected now: the text goes in at the caret, after what replaced the selection.
    ASSERT_TRUE(textView.setAttributeValue(AXAttribute::selectedText, AXValue{u"!"}));
    EXPECT_TRUE(pumpUntil(
        [&] { return stringOf(textView, AXAttribute::value) == u"The slow é! brown fox"; }, 10s))
        << toUtf8(stringOf(textView, AXAttribute::value).value_or(u"(none)"));
    EXPECT_FALSE(textView.setAttributeValue(AXAttribute::selectedText, AXValue{AXNumber{1}}));
}

// Found by its accelerator and pressed by its action, whatever the toolkit calls them: GTK's
// "click" and "<Primary>v", Qt's "Press" and "Ctrl+V". gedit has no menu bar.
TEST_P(TextEditingTest, TheEditMenusPasteIsFoundAndPressedInEachToolkit) {
    X11Workspace workspace(desktop_->display().name());
    focusEditorWindow();
    EXPECT_TRUE(workspace.waitUntilApplicationHasKeyboardFocus(pid_, 20));
    desktop_->ownClipboard("pasted ");
    const auto application = AtspiElement::handle(application_);
    std::vector<AXUIElement> pasteItems;
    const bool hasMenuBar = std::string_view(GetParam().program) != "gedit";
    // Enabled once the editor has seen the clipboard's owner.
    EXPECT_EQ(pumpUntil(
                  [&] {
                      pasteItems.clear();
                      forEachMenuCommandItem(application, u"V", [&](const AXUIElement& item) {
                          pasteItems.push_back(item);
                      });
                      return !pasteItems.empty();
                  },
                  hasMenuBar ? 10s : 1s),
              hasMenuBar);
    if (!hasMenuBar) {
        return;
    }
    ASSERT_EQ(pasteItems.size(), 1u);
    ASSERT_TRUE(pasteItems.front().performAction(AXAction::press));
    const auto textView = AtspiElement::handle(textView_);
    EXPECT_TRUE(pumpUntil(
        [&] {
            return stringOf(textView, AXAttribute::value).value_or(u"").find(u"pasted ") !=
                   std::u16string::npos;
        },
        10s))
        << toUtf8(stringOf(textView, AXAttribute::value).value_or(u"(none)"));
}

TEST_P(TextEditingTest, WaitingForTheEditorTimesOutWhileAnotherWindowKeepsTheFocus) {
    X11Workspace workspace(desktop_->display().name());
    FakeWindowManager windows(desktop_->display());
    const auto other = windows.addClient(static_cast<unsigned long>(getpid()), "Velquin");
    windows.focus(other);
    EXPECT_FALSE(workspace.waitUntilApplicationHasKeyboardFocus(pid_, 0.3));

    // The window manager's active window is ours (a panel just closed), the input focus the
    // editor's: the editor is the focused application.
    windows.activate(other);
    focusEditorWindow();
    EXPECT_TRUE(workspace.waitUntilApplicationHasKeyboardFocus(pid_, 20));
    AtspiAccessibility accessibility(desktop_->display().name());
    const auto focusedApplication =
        accessibility.createSystemWide().copyAttributeValue(AXAttribute::focusedApplication);
    const auto* application = focusedApplication ? focusedApplication->get<AXUIElement>() : nullptr;
    ASSERT_NE(application, nullptr);
    EXPECT_EQ(application->processIdentifier(), pid_);
}

INSTANTIATE_TEST_SUITE_P(Editors, TextEditingTest,
                         ::testing::Values(Editor{"mousepad", "mousepad"}, Editor{"gedit", "gedit"},
                                           Editor{"featherpad", "FeatherPad"}),
                         [](const auto& editor) { return std::string(editor.param.program); });

} // namespace
} // namespace velquin
