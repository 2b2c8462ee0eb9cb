#pragma once

#include "platform/ports/Geometry.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace velquin {

// Attribute, role and action names of the accessibility interface that the product asks for.
namespace AXAttribute {
inline constexpr char role[] = "AXRole";
// Refines the role: a password field is a text field whose subrole is the secure one.
inline constexpr char subrole[] = "AXSubrole";
inline constexpr char title[] = "AXTitle";
inline constexpr char value[] = "AXValue";
inline constexpr char help[] = "AXHelp";
inline constexpr char description[] = "AXDescription";
inline constexpr char parent[] = "AXParent";
inline constexpr char children[] = "AXChildren";
inline constexpr char enabled[] = "AXEnabled";
inline constexpr char focusedApplication[] = "AXFocusedApplication";
inline constexpr char focusedWindow[] = "AXFocusedWindow";
// Of an application: the element that has its keyboard focus.
inline constexpr char focusedUIElement[] = "AXFocusedUIElement";
// Of a text element: its selected text, empty when nothing is selected. Setting it replaces the
// selection, or inserts at the caret when nothing is selected.
inline constexpr char selectedText[] = "AXSelectedText";
inline constexpr char menuItemCmdChar[] = "AXMenuItemCmdChar";
inline constexpr char menuItemCmdModifiers[] = "AXMenuItemCmdModifiers";
} // namespace AXAttribute

namespace AXRole {
inline constexpr char16_t application[] = u"AXApplication";
inline constexpr char16_t window[] = u"AXWindow";
inline constexpr char16_t menuBar[] = u"AXMenuBar";
inline constexpr char16_t menuBarItem[] = u"AXMenuBarItem";
inline constexpr char16_t menu[] = u"AXMenu";
inline constexpr char16_t menuItem[] = u"AXMenuItem";
inline constexpr char16_t textField[] = u"AXTextField";
// Told by the Linux toolkits; a terminal's text is a text area where nothing tells it.
inline constexpr char16_t terminal[] = u"AXTerminal";
} // namespace AXRole

namespace AXSubrole {
inline constexpr char16_t secureTextField[] = u"AXSecureTextField";
} // namespace AXSubrole

namespace AXAction {
inline constexpr char press[] = "AXPress";
} // namespace AXAction

class AXUIElement;
struct AXValue;
struct AXValuePrefix;

// A number as the element gives it; booleans come as the integers 0 and 1.
struct AXNumber {
    std::variant<std::int64_t, double> value;

    // Floating values are cut toward zero and held to the integers' range; NaN gives 0. The
    // number comes from another application, so nothing about it can be assumed.
    std::int64_t integerValue() const {
        if (const auto* integer = std::get_if<std::int64_t>(&value)) {
            return *integer;
        }
        const double number = std::get<double>(value);
        constexpr double limit = 9223372036854775808.0; // 2^63
        if (std::isnan(number)) {
            return 0;
        }
        if (number >= limit) {
            return std::numeric_limits<std::int64_t>::max();
        }
        if (number < -limit) {
            return std::numeric_limits<std::int64_t>::min();
        }
        return static_cast<std::int64_t>(number);
    }
    // Compares the number as given, without cutting it.
    bool operator==(std::int64_t other) const {
        return std::visit(
            [other](auto number) { return number == static_cast<decltype(number)>(other); }, value);
    }
};

struct AXRange {
    std::int64_t location = 0;
    std::int64_t length = 0;
    friend bool operator==(const AXRange&, const AXRange&) = default;
};

// The stretch of an element's text that a reader takes in at once.
enum class AXTextUnit {
    sentence,
    // A line as its text holds it: rows that the toolkit says were wrapped softly are joined.
    line,
};

// An accessibility value of a kind the interface cannot take apart: another value type, or a
// point, size, rectangle or range whose contents could not be extracted.
struct AXOpaqueValue {
    friend bool operator==(const AXOpaqueValue&, const AXOpaqueValue&) = default;
};

// Any other object, known only by its ordinary text form.
struct AXOtherValue {
    std::u16string description;
    friend bool operator==(const AXOtherValue&, const AXOtherValue&) = default;
};

// One element of another application. The backend's reference is released when the last handle
// to it goes; copying a handle keeps the same reference. Every query is a synchronous request to
// the element's application: one that does not answer, or has quit, makes it fail, and a failure
// is an empty result, never an exception. Main thread only; a request holds the thread until it
// is answered or given up, within a bound the backend sets.
class AccessibilityElement {
public:
    virtual ~AccessibilityElement() = default;

    virtual std::optional<std::vector<std::string>> copyAttributeNames() const = 0;
    virtual std::optional<AXValue> copyAttributeValue(std::string_view attribute) const = 0;
    // The "AXValue" attribute, of which a long text need be read only as far as its first
    // `units` UTF-16 code units; by default the whole value, read as copyAttributeValue does.
    virtual std::optional<AXValuePrefix> copyValuePrefix(std::size_t units) const;
    // Whether setting the attribute can succeed: false for a read-only element or an attribute
    // the element does not take.
    virtual bool isAttributeSettable(std::string_view attribute) const = 0;
    // False when the element refused, did not answer, or does not take the attribute.
    virtual bool setAttributeValue(std::string_view attribute, const AXValue& value) const = 0;
    // False when the element refused or did not answer.
    virtual bool performAction(std::string_view action) const = 0;
    // In the accessibility interface's coordinates: origin at the top left of the main screen,
    // y downwards. Asked of the system-wide element, it finds the element of any application.
    virtual std::optional<AXUIElement> copyElementAtPosition(float x, float y) const = 0;
    // The position in the element's text of the character at a point (same coordinates), in
    // the element's own units: no arithmetic holds across backends, only handing it back. No
    // value without a text, over no character, or where the element cannot tell.
    virtual std::optional<std::int64_t> characterIndexAtPosition(float, float) const {
        return std::nullopt;
    }
    // The sentence or line of the element's text that holds the character at `index`, as the
    // text has it (blanks and line ends included); no value where the element cannot tell.
    virtual std::optional<std::u16string> textUnitAtIndex(AXTextUnit, std::int64_t) const {
        return std::nullopt;
    }
    // The interface's generic text for the element, for when nothing better can be read.
    virtual std::u16string description() const = 0;
    // The process of the element's application; no value when it cannot be told.
    virtual std::optional<int> processIdentifier() const = 0;
    // Whether `other` refers to the same element of the same application, told without asking
    // it; by default only the same reference does.
    virtual bool isSameElement(const AccessibilityElement& other) const { return this == &other; }
};

// An owned handle to an element; never empty (absence is spelt std::optional<AXUIElement>).
class AXUIElement {
public:
    explicit AXUIElement(std::shared_ptr<const AccessibilityElement> reference)
        : reference_(std::move(reference)) {}

    std::optional<std::vector<std::string>> copyAttributeNames() const {
        return reference_->copyAttributeNames();
    }
    std::optional<AXValue> copyAttributeValue(std::string_view attribute) const;
    std::optional<AXValuePrefix> copyValuePrefix(std::size_t units) const;
    bool isAttributeSettable(std::string_view attribute) const {
        return reference_->isAttributeSettable(attribute);
    }
    bool setAttributeValue(std::string_view attribute, const AXValue& value) const {
        return reference_->setAttributeValue(attribute, value);
    }
    bool performAction(std::string_view action) const { return reference_->performAction(action); }
    std::optional<AXUIElement> copyElementAtPosition(float x, float y) const {
        return reference_->copyElementAtPosition(x, y);
    }
    std::optional<std::int64_t> characterIndexAtPosition(float x, float y) const {
        return reference_->characterIndexAtPosition(x, y);
    }
    std::optional<std::u16string> textUnitAtIndex(AXTextUnit unit, std::int64_t index) const {
        return reference_->textUnitAtIndex(unit, index);
    }
    std::u16string description() const { return reference_->description(); }
    std::optional<int> processIdentifier() const { return reference_->processIdentifier(); }
    bool isSameElement(const AXUIElement& other) const {
        return reference_->isSameElement(*other.reference_);
    }

    // For a backend to find its own reference again.
    const AccessibilityElement& reference() const { return *reference_; }

private:
    std::shared_ptr<const AccessibilityElement> reference_;
};

// The value of an attribute.
struct AXValue {
    using List = std::vector<AXValue>;
    std::variant<std::u16string, AXNumber, Point, Size, Rect, AXRange, AXUIElement, List,
                 AXOpaqueValue, AXOtherValue>
        value;

    template <typename T> const T* get() const { return std::get_if<T>(&value); }
};

inline std::optional<AXValue> AXUIElement::copyAttributeValue(std::string_view attribute) const {
    return reference_->copyAttributeValue(attribute);
}

// What was read of a value that may be a long text.
struct AXValuePrefix {
    // The whole value; for a text that is not `complete`, its first code units, at least as many
    // as were asked for.
    AXValue value;
    bool complete = true;
    // Of a text that is not complete: its whole length is at least this many UTF-16 code units.
    std::size_t minimumLength = 0;
};

inline std::optional<AXValuePrefix> AccessibilityElement::copyValuePrefix(std::size_t) const {
    auto value = copyAttributeValue(AXAttribute::value);
    return value ? std::optional<AXValuePrefix>(AXValuePrefix{std::move(*value)}) : std::nullopt;
}

inline std::optional<AXValuePrefix> AXUIElement::copyValuePrefix(std::size_t units) const {
    return reference_->copyValuePrefix(units);
}

// Main thread.
class Accessibility {
public:
    virtual ~Accessibility() = default;
    // The element that stands for the whole system: its focused application, the element at a
    // screen position.
    virtual AXUIElement createSystemWide() = 0;
};

} // namespace velquin
