#include "platform/services/BoundedJson.h"

namespace velquin {
namespace {

using Json = nlohmann::json;

// Builds nothing; keeps the parser's message of the first syntax error.
class ErrorMessage final : public nlohmann::json_sax<Json> {
public:
    explicit ErrorMessage(std::string& message)
        : message_(message) {}

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&, const Json::exception& e) override {
        message_ = e.what();
        return false;
    }

private:
    std::string& message_;
};

} // namespace

std::optional<Json> parseBoundedJson(std::string_view text, std::size_t maxDepth,
                                     std::string& error) {
    bool tooDeep = false;
    // Containers past the bound are dropped as they open: nothing that deep is ever built.
    auto value = Json::parse(
        text,
        [&](int depth, Json::parse_event_t event, Json&) {
            const bool opens = event == Json::parse_event_t::array_start ||
                               event == Json::parse_event_t::object_start;
            if (opens && static_cast<std::size_t>(depth) >= maxDepth) {
                tooDeep = true;
                return false;
            }
            return true;
        },
        false);
    if (tooDeep) {
        error = "nested deeper than " + std::to_string(maxDepth) + " levels";
        return std::nullopt;
    }
    if (value.is_discarded()) {
        // Parsing again only for the message keeps the common path to one pass.
        ErrorMessage message(error);
        Json::sax_parse(text, &message);
        return std::nullopt;
    }
    return value;
}

} // namespace velquin
