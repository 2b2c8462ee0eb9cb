#include "backends/sim/SimElement.h"

#include "platform/services/Text.h"

#include <algorithm>

namespace velquin {
namespace {

class SimElementReference final : public AccessibilityElement {
public:
    explicit SimElementReference(std::weak_ptr<SimElement> element)
        : element_(std::move(element)) {}

    std::optional<std::vector<std::string>> copyAttributeNames() const override {
        const auto element = element_.lock();
        return element ? element->attributeNames() : std::nullopt;
    }
    std::optional<AXValue> copyAttributeValue(std::string_view attribute) const override {
        const auto element = element_.lock();
        return element ? element->attributeValue(attribute) : std::nullopt;
    }
    std::optional<AXValuePrefix> copyValuePrefix(std::size_t units) const override {
        const auto element = element_.lock();
        return element ? element->valuePrefix(units) : std::nullopt;
    }
    bool isAttributeSettable(std::string_view attribute) const override {
        const auto element = element_.lock();
        return element && element->isAttributeSettable(attribute);
    }
    bool setAttributeValue(std::string_view attribute, const AXValue& value) const override {
        const auto element = element_.lock();
        return element && element->setAttributeValue(attribute, value);
    }
    bool performAction(std::string_view action) const override {
        const auto element = element_.lock();
        return element && element->performAction(action);
    }
    // Only the system-wide element answers this.
    std::optional<AXUIElement> copyElementAtPosition(float, float) const override {
        return std::nullopt;
    }
    std::optional<std::int64_t> characterIndexAtPosition(float x, float y) const override {
        const auto element = element_.lock();
        return element ? element->characterIndexAtPosition({x, y}) : std::nullopt;
    }
    std::optional<std::u16string> textUnitAtIndex(AXTextUnit unit,
                                                  std::int64_t index) const override {
        const auto element = element_.lock();
        return element ? element->textUnitAtIndex(unit, index) : std::nullopt;
    }
    std::u16string description() const override {
        const auto element = element_.lock();
        return element ? element->description() : u"<AXUIElement invalid>";
    }
    std::optional<int> processIdentifier() const override {
        const auto element = element_.lock();
        return element ? element->processIdentifier() : std::nullopt;
    }

    bool isSameElement(const AccessibilityElement& other) const override {
        const auto* reference = dynamic_cast<const SimElementReference*>(&other);
        const auto element = element_.lock();
        return reference != nullptr && element && element == reference->element();
    }

    std::shared_ptr<SimElement> element() const { return element_.lock(); }

private:
    std::weak_ptr<SimElement> element_;
};

bool contains(const Rect& frame, Point point) {
    return point.x >= frame.origin.x && point.x < frame.origin.x + frame.size.width &&
           point.y >= frame.origin.y && point.y < frame.origin.y + frame.size.height;
}

} // namespace

SimElement::SimElement(std::shared_ptr<SimProcess> process, std::weak_ptr<SimElement> parent,
                       std::u16string role)
    : process_(std::move(process))
    , parent_(std::move(parent)) {
    attributes_[AXAttribute::role] = AXValue{std::move(role)};
}

SimElement& SimElement::addChild(std::u16string role) {
    children_.push_back(std::make_shared<SimElement>(process_, weak_from_this(), std::move(role)));
    return *children_.back();
}

SimElement& SimElement::set(const std::string& attribute, AXValue value) {
    attributes_.insert_or_assign(attribute, std::move(value));
    return *this;
}

SimElement& SimElement::setComputed(const std::string& attribute,
                                    std::function<std::optional<AXValue>()> value) {
    computed_.insert_or_assign(attribute, std::move(value));
    return *this;
}

SimElement& SimElement::remove(const std::string& attribute) {
    attributes_.erase(attribute);
    computed_.erase(attribute);
    return *this;
}

SimElement& SimElement::setFrame(Rect frame) {
    frame_ = frame;
    return *this;
}

SimElement& SimElement::setTextLayout(SimTextLayout layout) {
    textLayout_ = std::move(layout);
    return *this;
}

SimElement& SimElement::onPress(std::function<void()> handler) {
    pressHandler_ = std::move(handler);
    return *this;
}

SimElement& SimElement::onSet(const std::string& attribute,
                              std::function<bool(const AXValue&)> handler) {
    setHandlers_.insert_or_assign(attribute, std::move(handler));
    return *this;
}

AXUIElement SimElement::element() {
    return AXUIElement(std::make_shared<SimElementReference>(weak_from_this()));
}

std::shared_ptr<SimElement> SimElement::of(const AXUIElement& element) {
    const auto* reference = dynamic_cast<const SimElementReference*>(&element.reference());
    return reference ? reference->element() : nullptr;
}

std::shared_ptr<SimElement> SimElement::hitTest(Point point) {
    if (frame_ && !contains(*frame_, point)) {
        return nullptr;
    }
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        if (auto hit = (*child)->hitTest(point)) {
            return hit;
        }
    }
    return frame_ ? shared_from_this() : nullptr;
}

void SimElement::noteQuery(std::string_view attribute) const {
    ++process_->queries.total;
    ++process_->queries.reads[{this, std::string(attribute)}];
}

std::optional<std::vector<std::string>> SimElement::attributeNames() const {
    noteQuery("(names)");
    if (!process_->running) {
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (const auto& [name, value] : attributes_) {
        names.push_back(name);
    }
    for (const auto& [name, value] : computed_) {
        names.push_back(name);
    }
    const auto listed = [&names](const char* name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    if (!listed(AXAttribute::children)) {
        names.emplace_back(AXAttribute::children);
    }
    if (!listed(AXAttribute::parent) && !parent_.expired()) {
        names.emplace_back(AXAttribute::parent);
    }
    return names;
}

std::optional<AXValue> SimElement::attributeValue(std::string_view attribute) const {
    noteQuery(attribute);
    auto value = answer(attribute);
    const auto* text = value ? value->get<std::u16string>() : nullptr;
    if (text != nullptr && attribute == AXAttribute::value) {
        process_->queries.valueUnitsRead += text->size();
    }
    return value;
}

std::optional<AXValuePrefix> SimElement::valuePrefix(std::size_t units) const {
    noteQuery("AXValue (prefix)");
    auto value = answer(AXAttribute::value);
    if (!value) {
        return std::nullopt;
    }
    auto* text = std::get_if<std::u16string>(&value->value);
    if (text == nullptr) {
        return AXValuePrefix{std::move(*value)};
    }
    const auto length = text->size();
    const bool complete = length <= units;
    if (!complete) {
        text->resize(units);
    }
    process_->queries.valueUnitsRead += text->size();
    return AXValuePrefix{std::move(*value), complete, complete ? 0 : length};
}

std::optional<AXValue> SimElement::answer(std::string_view attribute) const {
    if (!process_->running) {
        return std::nullopt;
    }
    if (const auto value = attributes_.find(attribute); value != attributes_.end()) {
        return value->second;
    }
    if (const auto value = computed_.find(attribute); value != computed_.end()) {
        return value->second();
    }
    if (attribute == AXAttribute::children) {
        AXValue::List children;
        for (const auto& child : children_) {
            children.push_back(AXValue{child->element()});
        }
        return AXValue{std::move(children)};
    }
    if (attribute == AXAttribute::parent) {
        if (const auto parent = parent_.lock()) {
            return AXValue{parent->element()};
        }
    }
    return std::nullopt;
}

bool SimElement::performAction(std::string_view action) {
    ++process_->queries.total;
    if (!process_->running || action != AXAction::press || !pressHandler_) {
        return false;
    }
    ++pressCount_;
    // The handler may change the tree, this element included: run a copy, keeping it alive.
    const auto self = shared_from_this();
    const auto handler = pressHandler_;
    handler();
    return true;
}

bool SimElement::isAttributeSettable(std::string_view attribute) const {
    ++process_->queries.total;
    return process_->running && setHandlers_.find(attribute) != setHandlers_.end();
}

bool SimElement::setAttributeValue(std::string_view attribute, const AXValue& value) {
    ++process_->queries.total;
    const auto handler = setHandlers_.find(attribute);
    if (!process_->running || handler == setHandlers_.end()) {
        return false;
    }
    // The handler may change the tree, this element included: run a copy, keeping it alive.
    const auto self = shared_from_this();
    const auto set = handler->second;
    return set(value);
}

std::optional<std::int64_t> SimElement::characterIndexAtPosition(Point point) const {
    // Without a layout the element has no text to ask, which the caller knows without asking.
    if (!textLayout_ || !textLayout_->indexAtPoint) {
        return std::nullopt;
    }
    noteQuery("(index at point)");
    if (!process_->running) {
        return std::nullopt;
    }
    return textLayout_->indexAtPoint(point);
}

std::optional<std::u16string> SimElement::textUnitAtIndex(AXTextUnit unit,
                                                          std::int64_t index) const {
    if (!textLayout_) {
        return std::nullopt;
    }
    noteQuery(unit == AXTextUnit::sentence ? "(sentence at index)" : "(line at index)");
    const auto value = answer(AXAttribute::value);
    const auto* text = value ? value->get<std::u16string>() : nullptr;
    if (text == nullptr) {
        return std::nullopt;
    }
    const auto& ranges = unit == AXTextUnit::sentence ? textLayout_->sentences : textLayout_->lines;
    const auto size = static_cast<std::int64_t>(text->size());
    for (const auto& range : ranges) {
        if (index >= range.location && index < range.location + range.length &&
            range.location + range.length <= size) {
            return text->substr(static_cast<std::size_t>(range.location),
                                static_cast<std::size_t>(range.length));
        }
    }
    return std::nullopt;
}

std::optional<int> SimElement::processIdentifier() const {
    return process_->running ? std::optional<int>(process_->pid) : std::nullopt;
}

std::u16string SimElement::description() const {
    return toUtf16("<AXUIElement pid=" + std::to_string(process_->pid) + ">");
}

} // namespace velquin
