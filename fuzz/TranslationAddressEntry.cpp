#include "fuzz/FuzzEntries.h"
#include "fuzz/FuzzSupport.h"
#include "platform/services/UrlValidation.h"
#include "translate/TranslationAddress.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace velquin::fuzz {
namespace {

bool isUnreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// The characters RFC 3986 has any use for; a valid URL holds no others.
bool isUriCharacter(char c) {
    return isUnreserved(c) ||
           std::string_view(":/?#[]@!$&'()*+,;=%").find(c) != std::string_view::npos;
}

bool isPercentEncoded(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            if (i + 2 >= text.size() || !std::isxdigit(static_cast<unsigned char>(text[i + 1])) ||
                !std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
                return false;
            }
            i += 2;
        } else if (!isUnreserved(text[i]) && text[i] != '+') {
            return false;
        }
    }
    return true;
}

// The next field up to a line feed, or the rest.
std::string_view nextField(std::string_view& input) {
    const auto end = std::min(input.find('\n'), input.size());
    const auto field = input.substr(0, end);
    input.remove_prefix(std::min(end + 1, input.size()));
    return field;
}

} // namespace

void translationAddress(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    if (isValidUrl(input)) {
        check(std::all_of(input.begin(), input.end(), isUriCharacter),
              "a valid URL holds only the characters URIs are made of");
    }

    const auto host = nextField(input);
    const auto client = nextField(input);
    const auto language = nextField(input);
    // The rest is the text, two bytes to a UTF-16 code unit, so lone surrogates and zeros come
    // in too.
    std::u16string text;
    for (std::size_t i = 0; i + 1 < input.size(); i += 2) {
        text.push_back(static_cast<char16_t>(static_cast<unsigned char>(input[i]) |
                                             static_cast<unsigned char>(input[i + 1]) << 8));
    }
    const auto address = velquin::translationAddress(host, client, language, text);
    // The last one: the encoded text has no "&" of its own, the other parts may.
    const auto query = address.rfind("&dt=t&q=");
    check(query != std::string::npos &&
              isPercentEncoded(std::string_view(address).substr(query + 8)),
          "the text goes into the address percent-encoded");
    const auto plain = [](std::string_view field) {
        return std::all_of(field.begin(), field.end(), isUnreserved);
    };
    if (!host.empty() && plain(host) && plain(client) && plain(language)) {
        check(isValidUrl(address), "an address of plain parts is a valid URL");
    }
}

} // namespace velquin::fuzz
