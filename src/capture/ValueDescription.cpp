#include "capture/ValueDescription.h"

#include "capture/ElementUtilities.h"
#include "platform/services/Text.h"

#include <array>
#include <charconv>
#include <cstdio>

namespace velquin {
namespace {

// printf's %g: six significant digits, trailing zeros dropped.
std::string g(double number) {
    std::array<char, 64> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%g", number);
    return buffer.data();
}

std::string decimal(const AXNumber& number) {
    if (const auto* integer = std::get_if<std::int64_t>(&number.value)) {
        return std::to_string(*integer);
    }
    // The shortest form that reads back as the same double.
    std::array<char, 64> buffer{};
    const auto end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::get<double>(number.value))
            .ptr;
    return std::string(buffer.data(), end);
}

std::u16string describeElement(const AXUIElement& element) {
    const auto role = asString(element.copyAttributeValue(AXAttribute::role));
    if (!role) {
        return element.description();
    }
    if (const auto title = asString(element.copyAttributeValue(AXAttribute::title))) {
        return u"<" + *role + u": \u201C" + *title + u"\u201D>";
    }
    return u"<" + *role + u">";
}

struct Describe {
    std::u16string operator()(const std::u16string& string) const { return string; }
    std::u16string operator()(const AXNumber& number) const { return toUtf16(decimal(number)); }
    std::u16string operator()(const Point& point) const {
        return toUtf16("<AXPointValue x=" + g(point.x) + " y=" + g(point.y) + ">");
    }
    std::u16string operator()(const Size& size) const {
        return toUtf16("<AXSizeValue w=" + g(size.width) + " h=" + g(size.height) + ">");
    }
    std::u16string operator()(const Rect& rect) const {
        return toUtf16("<AXRectValue  x=" + g(rect.origin.x) + " y=" + g(rect.origin.y) +
                       " w=" + g(rect.size.width) + " h=" + g(rect.size.height) + ">");
    }
    std::u16string operator()(const AXRange& range) const {
        return toUtf16("<AXRangeValue pos=" + std::to_string(range.location) +
                       " len=" + std::to_string(range.length) + ">");
    }
    std::u16string operator()(const AXUIElement& element) const { return describeElement(element); }
    std::u16string operator()(const AXValue::List& list) const {
        return toUtf16("<array of size " + std::to_string(list.size()) + ">");
    }
    std::u16string operator()(const AXOpaqueValue&) const { return u"AXValue???"; }
    std::u16string operator()(const AXOtherValue& other) const { return other.description; }
};

} // namespace

std::optional<std::u16string> descriptionOfAttributeValue(const AXUIElement& element,
                                                          std::string_view attribute) {
    const auto value = element.copyAttributeValue(attribute);
    if (!value) {
        return std::nullopt;
    }
    return descriptionOfValue(*value);
}

std::u16string descriptionOfValue(const AXValue& value) {
    return std::visit(Describe{}, value.value);
}

} // namespace velquin
