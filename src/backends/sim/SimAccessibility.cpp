#include "backends/sim/SimAccessibility.h"

namespace velquin {
namespace {

class SimSystemWideElement final : public AccessibilityElement {
public:
    explicit SimSystemWideElement(SimAccessibility& accessibility)
        : accessibility_(accessibility) {}

    std::optional<std::vector<std::string>> copyAttributeNames() const override {
        accessibility_.noteSystemWideQuery();
        return std::vector<std::string>{AXAttribute::focusedApplication};
    }
    std::optional<AXValue> copyAttributeValue(std::string_view attribute) const override {
        accessibility_.noteSystemWideQuery();
        if (attribute != AXAttribute::focusedApplication) {
            return std::nullopt;
        }
        auto application = accessibility_.focusedApplication();
        return application ? std::optional<AXValue>(AXValue{std::move(*application)})
                           : std::nullopt;
    }
    bool isAttributeSettable(std::string_view) const override { return false; }
    bool setAttributeValue(std::string_view, const AXValue&) const override { return false; }
    bool performAction(std::string_view) const override { return false; }
    std::optional<AXUIElement> copyElementAtPosition(float x, float y) const override {
        accessibility_.noteSystemWideQuery();
        return accessibility_.elementAtPosition({x, y});
    }
    std::u16string description() const override { return u"<AXUIElement System Wide>"; }
    std::optional<int> processIdentifier() const override { return std::nullopt; }

private:
    SimAccessibility& accessibility_;
};

} // namespace

SimAccessibility::SimAccessibility(SimRunLoop& runLoop, SimPasteboard& pasteboard)
    : runLoop_(runLoop)
    , pasteboard_(pasteboard) {}

AXUIElement SimAccessibility::createSystemWide() {
    return AXUIElement(std::make_shared<SimSystemWideElement>(*this));
}

SimApplication& SimAccessibility::addApplication(int pid, std::u16string name) {
    applications_.push_back(
        std::make_unique<SimApplication>(runLoop_, pasteboard_, pid, std::move(name)));
    return *applications_.back();
}

std::optional<AXUIElement> SimAccessibility::elementAtPosition(Point point) const {
    for (const auto& application : applications_) {
        if (!application->isRunning()) {
            continue;
        }
        if (const auto hit = application->applicationElement().hitTest(point)) {
            return hit->element();
        }
    }
    return std::nullopt;
}

std::uint64_t SimAccessibility::queryCount() const {
    auto count = systemWideQueries_;
    for (const auto& application : applications_) {
        count += application->queries().total;
    }
    return count;
}

void SimAccessibility::forgetQueries() {
    systemWideQueries_ = 0;
    for (const auto& application : applications_) {
        application->forgetQueries();
    }
}

std::optional<AXUIElement> SimAccessibility::focusedApplication() const {
    if (focused_ == nullptr || !focused_->isRunning()) {
        return std::nullopt;
    }
    return focused_->applicationElement().element();
}

} // namespace velquin
