#include "AccessibleDesktop.h"
#include "EventPump.h"
#include "backends/linux/atspi/AtspiAccessibility.h"

#include <gtest/gtest.h>

namespace velquin {
namespace {

using namespace std::chrono_literals;

// Inside mousepad's text view: without a window manager its window stands at the origin.
constexpr float textX = 300;
constexpr float textY = 300;

std::optional<std::u16string> valueOf(const AXUIElement& element) {
    const auto value = element.copyAttributeValue(AXAttribute::value);
    const auto* string = value ? value->get<std::u16string>() : nullptr;
    return string ? std::optional<std::u16string>(*string) : std::nullopt;
}

// The element over the text view once it shows `text`, asked as a capture asks: through a
// system-wide element made for the occasion.
std::optional<AXUIElement> textViewShowing(AtspiAccessibility& accessibility,
                                           std::u16string_view text) {
    std::optional<AXUIElement> found;
    pumpUntil(
        [&] {
            found = accessibility.createSystemWide().copyElementAtPosition(textX, textY);
            return found && valueOf(*found) == text;
        },
        30s);
    if (found && valueOf(*found) == text) {
        return found;
    }
    return std::nullopt;
}

// The bus launcher and the registry crash and start again while Velquin runs, as when a
// session's accessibility services are restarted; Velquin goes on without a restart of its own.
TEST(AccessibilityBusRestartTest, TheNewBusIsJoinedAndElementsOfTheOldOneAnswerNothing) {
    AccessibleDesktop desktop;
    ensureQtApplication();
    AtspiAccessibility accessibility(desktop.display().name());
    ASSERT_TRUE(accessibility.isConnected());

    auto first = desktop.startMousepad("Before the restart");
    const auto before = textViewShowing(accessibility, u"Before the restart");
    ASSERT_TRUE(before);
    const auto generation = accessibilityBusGeneration();

    first.reset();
    desktop.restartAccessibilityBus();
    const auto second = desktop.startMousepad("After the restart");

    EXPECT_TRUE(textViewShowing(accessibility, u"After the restart"));
    EXPECT_TRUE(accessibility.isConnected());
    EXPECT_EQ(accessibilityBusGeneration(), generation + 1);
    // Held from the old bus, as a capture's element may be: it fails, and nothing crashes.
    EXPECT_FALSE(before->copyAttributeNames());
    EXPECT_FALSE(before->copyAttributeValue(AXAttribute::value));
    EXPECT_FALSE(before->copyAttributeValue(AXAttribute::parent));
    EXPECT_FALSE(before->performAction(AXAction::press));
}

} // namespace
} // namespace velquin
