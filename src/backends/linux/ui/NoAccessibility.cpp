#include "backends/linux/ui/NoAccessibility.h"

namespace velquin {
namespace {

class NoElement final : public AccessibilityElement {
public:
    std::optional<std::vector<std::string>> copyAttributeNames() const override {
        return std::nullopt;
    }
    std::optional<AXValue> copyAttributeValue(std::string_view) const override {
        return std::nullopt;
    }
    bool isAttributeSettable(std::string_view) const override { return false; }
    bool setAttributeValue(std::string_view, const AXValue&) const override { return false; }
    bool performAction(std::string_view) const override { return false; }
    std::optional<AXUIElement> copyElementAtPosition(float, float) const override {
        return std::nullopt;
    }
    std::u16string description() const override { return {}; }
    std::optional<int> processIdentifier() const override { return std::nullopt; }
};

} // namespace

AXUIElement NoAccessibility::createSystemWide() {
    return AXUIElement(std::make_shared<NoElement>());
}

} // namespace velquin
