#include "AccessibleDesktop.h"
#include "EventPump.h"
#include "backends/linux/atspi/AtspiAccessibility.h"
#include "backends/linux/atspi/AtspiFocus.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace velquin {
namespace {

using namespace std::chrono_literals;

constexpr char document[] = "The quick brown fox jumps over the lazy dog";
// Inside mousepad's text view: without a window manager its window stands at the origin.
constexpr float textX = 300;
constexpr float textY = 300;

std::optional<std::u16string> stringOf(const AXUIElement& element, const char* attribute) {
    const auto value = element.copyAttributeValue(attribute);
    const auto* string = value ? value->get<std::u16string>() : nullptr;
    return string ? std::optional<std::u16string>(*string) : std::nullopt;
}

std::optional<std::int64_t> numberOf(const AXUIElement& element, const char* attribute) {
    const auto value = element.copyAttributeValue(attribute);
    const auto* number = value ? value->get<AXNumber>() : nullptr;
    return number ? std::optional<std::int64_t>(number->integerValue()) : std::nullopt;
}

std::vector<AXUIElement> childrenOf(const AXUIElement& element) {
    std::vector<AXUIElement> children;
    const auto value = element.copyAttributeValue(AXAttribute::children);
    if (const auto* list = value ? value->get<AXValue::List>() : nullptr) {
        for (const auto& entry : *list) {
            if (const auto* child = entry.get<AXUIElement>()) {
                children.push_back(*child);
            }
        }
    }
    return children;
}

std::optional<AXUIElement> childWith(const AXUIElement& element, const char* attribute,
                                     std::u16string_view text) {
    for (const auto& child : childrenOf(element)) {
        if (stringOf(child, attribute) == text) {
            return child;
        }
    }
    return std::nullopt;
}

AXUIElement topOf(AXUIElement element) {
    for (int depth = 0; depth < 100; ++depth) {
        const auto parent = element.copyAttributeValue(AXAttribute::parent);
        const auto* up = parent ? parent->get<AXUIElement>() : nullptr;
        if (up == nullptr) {
            break;
        }
        element = *up;
    }
    return element;
}

// What the user does with the mouse, done over the bus: selects part of the text view that
// shows `text`.
bool selectInTextView(const std::string& text, int start, int end) {
    std::vector<AccessibleRef> pending = otherApplications(getpid());
    while (!pending.empty()) {
        auto node = std::move(pending.back());
        pending.pop_back();
        if (roleOf(node.get()) == ATSPI_ROLE_TEXT && textOf(node.get()) == text) {
            const auto iface =
                GObjectRef<AtspiText>::adopt(atspi_accessible_get_text_iface(node.get()));
            GErrorSlot error;
            return atspi_text_add_selection(iface.get(), start, end, error.out()) &&
                   !error.failed();
        }
        for (auto& child : velquin::childrenOf(node.get()).value_or(std::vector<AccessibleRef>{})) {
            pending.push_back(std::move(child));
        }
    }
    return false;
}

class AtspiAccessibilityTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        desktop_ = std::make_unique<AccessibleDesktop>();
        mousepad_ = desktop_->startMousepad(document);
        accessibility_ = std::make_unique<AtspiAccessibility>(desktop_->display().name());
    }
    static void TearDownTestSuite() {
        accessibility_.reset();
        mousepad_.reset();
        desktop_.reset();
    }
    void SetUp() override {
        ensureQtApplication();
        ASSERT_TRUE(accessibility_->isConnected());
    }

    // The element under the text point once the application has joined the bus.
    static std::optional<AXUIElement> textArea() {
        std::optional<AXUIElement> found;
        pumpUntil(
            [&] {
                found = accessibility_->createSystemWide().copyElementAtPosition(textX, textY);
                return found && stringOf(*found, AXAttribute::role) == u"AXTextArea";
            },
            30s);
        return found;
    }

    static std::unique_ptr<AccessibleDesktop> desktop_;
    static std::unique_ptr<ChildProcess> mousepad_;
    static std::unique_ptr<AtspiAccessibility> accessibility_;
};

std::unique_ptr<AccessibleDesktop> AtspiAccessibilityTest::desktop_;
std::unique_ptr<ChildProcess> AtspiAccessibilityTest::mousepad_;
std::unique_ptr<AtspiAccessibility> AtspiAccessibilityTest::accessibility_;

TEST_F(AtspiAccessibilityTest, TheElementOverTheTextViewIsATextAreaHoldingTheDocument) {
    const auto element = textArea();
    ASSERT_TRUE(element);
    EXPECT_EQ(stringOf(*element, AXAttribute::role), u"AXTextArea");
    EXPECT_EQ(stringOf(*element, AXAttribute::value),
              u"The quick brown fox jumps over the lazy dog");
    EXPECT_EQ(numberOf(*element, AXAttribute::enabled), 1);
    EXPECT_EQ(stringOf(topOf(*element), AXAttribute::role), AXRole::application);
}

TEST_F(AtspiAccessibilityTest, TheFourthMenuHoldsCopyWhichCopiesTheSelection) {
    const auto element = textArea();
    ASSERT_TRUE(element);
    const auto menuBar = childWith(topOf(*element), AXAttribute::role, AXRole::menuBar);
    ASSERT_TRUE(menuBar);
    const auto barItems = childrenOf(*menuBar);
    ASSERT_GE(barItems.size(), 4u);
    EXPECT_EQ(stringOf(barItems[3], AXAttribute::role), AXRole::menuBarItem);
    EXPECT_EQ(stringOf(barItems[3], AXAttribute::title), u"Edit");
    const auto menus = childrenOf(barItems[3]);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(stringOf(menus[0], AXAttribute::role), AXRole::menu);
    const auto copy = childWith(menus[0], AXAttribute::title, u"Copy");
    ASSERT_TRUE(copy);
    EXPECT_EQ(stringOf(*copy, AXAttribute::role), AXRole::menuItem);
    // Nothing selected yet.
    EXPECT_EQ(numberOf(*copy, AXAttribute::enabled), 0);

    ASSERT_TRUE(selectInTextView(document, 4, 9));
    ASSERT_TRUE(pumpUntil([&] { return numberOf(*copy, AXAttribute::enabled) == 1; }, 10s));
    EXPECT_EQ(stringOf(*copy, AXAttribute::menuItemCmdChar), u"C");
    EXPECT_EQ(numberOf(*copy, AXAttribute::menuItemCmdModifiers), 0);
    const auto paste = childWith(menus[0], AXAttribute::title, u"Paste");
    ASSERT_TRUE(paste);
    EXPECT_EQ(stringOf(*paste, AXAttribute::menuItemCmdChar), u"V");

    EXPECT_TRUE(copy->performAction(AXAction::press));
    EXPECT_TRUE(pumpUntil([&] { return desktop_->clipboardText() == "quick"; }, 10s));
}

TEST_F(AtspiAccessibilityTest, TheFocusedApplicationGivesItsActiveWindow) {
    ASSERT_TRUE(textArea());
    const auto systemWide = accessibility_->createSystemWide();
    std::optional<AXValue> application;
    ASSERT_TRUE(pumpUntil(
        [&] {
            application = systemWide.copyAttributeValue(AXAttribute::focusedApplication);
            return application.has_value();
        },
        10s));
    const auto* element = application->get<AXUIElement>();
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(stringOf(*element, AXAttribute::role), AXRole::application);
    const auto window = element->copyAttributeValue(AXAttribute::focusedWindow);
    ASSERT_TRUE(window && window->get<AXUIElement>());
    EXPECT_EQ(stringOf(*window->get<AXUIElement>(), AXAttribute::role), AXRole::window);
    EXPECT_NE(stringOf(*window->get<AXUIElement>(), AXAttribute::title)->find(u"Mousepad"),
              std::u16string::npos);
}

// Last: the second window covers the first until it goes.
TEST_F(AtspiAccessibilityTest, AfterItsApplicationQuitsAnElementAnswersNothing) {
    ASSERT_TRUE(textArea());
    auto other = desktop_->startMousepad("Another document");
    std::optional<AXUIElement> element;
    ASSERT_TRUE(pumpUntil(
        [&] {
            element = accessibility_->createSystemWide().copyElementAtPosition(textX, textY);
            return element && stringOf(*element, AXAttribute::value) == u"Another document";
        },
        30s));
    other.reset();
    EXPECT_TRUE(pumpUntil([&] { return !element->copyAttributeNames(); }, 10s));
    EXPECT_FALSE(element->copyAttributeValue(AXAttribute::role));
    EXPECT_FALSE(element->copyAttributeValue(AXAttribute::value));
    EXPECT_FALSE(element->copyAttributeValue(AXAttribute::parent));
    EXPECT_FALSE(element->performAction(AXAction::press));
}

} // namespace
} // namespace velquin
