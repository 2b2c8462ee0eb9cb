#include "capture/RememberedAnswers.h"

#include <memory>
#include <string>
#include <vector>

namespace velquin {
namespace {

// Read only by the attribute names' entries.
constexpr char attributeNamesKey[] = "";

// Looked through linearly: a capture asks about a few dozen attributes at most.
class AnswerMemory {
public:
    template <typename Answer> struct Entry {
        AXUIElement element;
        std::string key;
        std::optional<Answer> answer;
    };

    template <typename Answer, typename Ask>
    std::optional<Answer> recall(std::vector<Entry<Answer>>& entries, const AXUIElement& element,
                                 std::string_view key, Ask&& ask) {
        for (const auto& entry : entries) {
            if (entry.key == key && entry.element.isSameElement(element)) {
                return entry.answer;
            }
        }
        auto answer = ask();
        entries.push_back({element, std::string(key), answer});
        return answer;
    }

    // The names an element lists follow from its kind, which no action changes.
    void forgetValues() {
        values.clear();
        prefixes.clear();
    }

    std::vector<Entry<std::vector<std::string>>> names;
    std::vector<Entry<AXValue>> values;
    std::vector<Entry<AXValuePrefix>> prefixes;
};

class RememberingElement final : public AccessibilityElement {
public:
    RememberingElement(AXUIElement element, std::shared_ptr<AnswerMemory> memory)
        : element_(std::move(element))
        , memory_(std::move(memory)) {}

    std::optional<std::vector<std::string>> copyAttributeNames() const override {
        return memory_->recall(memory_->names, element_, attributeNamesKey,
                               [&] { return element_.copyAttributeNames(); });
    }
    // The memory keeps the answers as the element gave them, and each caller gets them with
    // remembering handles: a handle kept in the memory would keep the memory alive.
    std::optional<AXValue> copyAttributeValue(std::string_view attribute) const override {
        auto value = memory_->recall(memory_->values, element_, attribute,
                                     [&] { return element_.copyAttributeValue(attribute); });
        if (value) {
            rememberElementsIn(*value);
        }
        return value;
    }
    std::optional<AXValuePrefix> copyValuePrefix(std::size_t units) const override {
        auto prefix = memory_->recall(memory_->prefixes, element_, std::to_string(units),
                                      [&] { return element_.copyValuePrefix(units); });
        if (prefix) {
            rememberElementsIn(prefix->value);
        }
        return prefix;
    }
    bool isAttributeSettable(std::string_view attribute) const override {
        return element_.isAttributeSettable(attribute);
    }
    bool setAttributeValue(std::string_view attribute, const AXValue& value) const override {
        memory_->forgetValues();
        return element_.setAttributeValue(attribute, value);
    }
    bool performAction(std::string_view action) const override {
        memory_->forgetValues();
        return element_.performAction(action);
    }
    std::optional<AXUIElement> copyElementAtPosition(float x, float y) const override {
        auto element = element_.copyElementAtPosition(x, y);
        return element ? std::optional<AXUIElement>(remembering(*element)) : std::nullopt;
    }
    // Asked once per capture anyway.
    std::optional<std::int64_t> characterIndexAtPosition(float x, float y) const override {
        return element_.characterIndexAtPosition(x, y);
    }
    std::optional<std::u16string> textUnitAtIndex(AXTextUnit unit,
                                                  std::int64_t index) const override {
        return element_.textUnitAtIndex(unit, index);
    }
    std::u16string description() const override { return element_.description(); }
    std::optional<int> processIdentifier() const override { return element_.processIdentifier(); }
    bool isSameElement(const AccessibilityElement& other) const override {
        const auto* remembered = dynamic_cast<const RememberingElement*>(&other);
        return element_.reference().isSameElement(remembered ? remembered->element_.reference()
                                                             : other);
    }

    const AXUIElement& element() const { return element_; }

private:
    AXUIElement remembering(const AXUIElement& element) const {
        return AXUIElement(std::make_shared<RememberingElement>(element, memory_));
    }
    // The elements in a value, however deep in lists, answer from the same memory.
    void rememberElementsIn(AXValue& value) const {
        if (auto* element = std::get_if<AXUIElement>(&value.value)) {
            *element = remembering(*element);
        } else if (auto* list = std::get_if<AXValue::List>(&value.value)) {
            for (auto& entry : *list) {
                rememberElementsIn(entry);
            }
        }
    }

    AXUIElement element_;
    std::shared_ptr<AnswerMemory> memory_;
};

// A remembering handle is not wrapped twice: a new memory starts from the element itself.
AXUIElement withoutRememberedAnswers(const AXUIElement& element) {
    const auto* remembered = dynamic_cast<const RememberingElement*>(&element.reference());
    return remembered ? remembered->element() : element;
}

} // namespace

AXUIElement rememberingAnswers(const AXUIElement& element) {
    return AXUIElement(std::make_shared<RememberingElement>(withoutRememberedAnswers(element),
                                                            std::make_shared<AnswerMemory>()));
}

} // namespace velquin
