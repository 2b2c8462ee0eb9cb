#include "platform/ShallowJson.h"

#include <algorithm>

namespace velquin {
namespace {

// The deepest nesting of brackets outside strings; malformed text is left to the parser.
std::size_t nestingDepth(std::string_view text) {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

} // namespace

std::optional<nlohmann::json> parseShallowJson(std::string_view text, std::size_t maxDepth,
                                               std::string& problem) {
    if (nestingDepth(text) > maxDepth) {
        problem = "nested deeper than " + std::to_string(maxDepth) + " levels";
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        problem = error.what();
        return std::nullopt;
    }
}

} // namespace velquin
