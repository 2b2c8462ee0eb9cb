#pragma once

#include <optional>
#include <string>

namespace velquin {

// The platform's standard colours that the product names; a backend renders them.
enum class NamedColor { Gray, Clear };

// Text with an optional foreground colour over the whole text.
struct AttributedString {
    std::u16string string;
    std::optional<NamedColor> foregroundColor;
    friend bool operator==(const AttributedString&, const AttributedString&) = default;
};

} // namespace velquin
