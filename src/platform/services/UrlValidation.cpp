#include "platform/services/UrlValidation.h"

#include <algorithm>
#include <arpa/inet.h>
#include <string>

namespace velquin {
namespace {

bool isAlpha(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}
bool isUnreserved(char c) {
    return isAlpha(c) || isDigit(c) || c == '-' || c == '.' || c == '_' || c == '~';
}
bool isSubDelimiter(char c) {
    return std::string_view("!$&'()*+,;=").find(c) != std::string_view::npos;
}
bool isRegNameChar(char c) {
    return isUnreserved(c) || isSubDelimiter(c);
}
bool isUserInfoChar(char c) {
    return isRegNameChar(c) || c == ':';
}
bool isPathChar(char c) {
    return isRegNameChar(c) || c == ':' || c == '@' || c == '/';
}
bool isQueryChar(char c) {
    return isPathChar(c) || c == '?';
}

// Every character is allowed by `allowed` or is part of a "%" escape of two hex digits.
bool consistsOf(std::string_view text, bool (*allowed)(char)) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            if (i + 2 >= text.size() || !isHexDigit(text[i + 1]) || !isHexDigit(text[i + 2])) {
                return false;
            }
            i += 2;
        } else if (!allowed(text[i])) {
            return false;
        }
    }
    return true;
}

bool isScheme(std::string_view text) {
    if (text.empty() || !isAlpha(text.front())) {
        return false;
    }
    for (char c : text) {
        if (!isAlpha(c) && !isDigit(c) && c != '+' && c != '-' && c != '.') {
            return false;
        }
    }
    return true;
}

// "v" 1*HEXDIG "." 1*( unreserved / sub-delims / ":" )
bool isIpFuture(std::string_view text) {
    const auto dot = text.find('.');
    if (text.empty() || (text[0] != 'v' && text[0] != 'V') || dot == std::string_view::npos ||
        dot < 2 || dot + 1 == text.size()) {
        return false;
    }
    for (char c : text.substr(1, dot - 1)) {
        if (!isHexDigit(c)) {
            return false;
        }
    }
    for (char c : text.substr(dot + 1)) {
        if (!isUserInfoChar(c)) {
            return false;
        }
    }
    return true;
}

bool isIpv6Char(char c) {
    return isHexDigit(c) || c == ':' || c == '.';
}

bool isIpLiteral(std::string_view text) {
    if (isIpFuture(text)) {
        return true;
    }
    // inet_pton reads up to a NUL and knows nothing of this string's length: every byte is
    // checked here first, so nothing after a NUL goes unseen.
    if (!std::all_of(text.begin(), text.end(), isIpv6Char)) {
        return false;
    }
    unsigned char address[16];
    return inet_pton(AF_INET6, std::string(text).c_str(), address) == 1;
}

bool isPort(std::string_view text) {
    for (char c : text) {
        if (!isDigit(c)) {
            return false;
        }
    }
    return true;
}

// [ userinfo "@" ] host [ ":" port ]
bool isAuthority(std::string_view text) {
    const auto at = text.find('@');
    if (at != std::string_view::npos) {
        if (!consistsOf(text.substr(0, at), isUserInfoChar)) {
            return false;
        }
        text.remove_prefix(at + 1);
    }
    if (!text.empty() && text.front() == '[') {
        const auto close = text.find(']');
        if (close == std::string_view::npos || !isIpLiteral(text.substr(1, close - 1))) {
            return false;
        }
        const auto after = text.substr(close + 1);
        return after.empty() || (after.front() == ':' && isPort(after.substr(1)));
    }
    const auto colon = text.find(':');
    if (colon != std::string_view::npos) {
        if (!isPort(text.substr(colon + 1))) {
            return false;
        }
        text = text.substr(0, colon);
    }
    return consistsOf(text, isRegNameChar);
}

} // namespace

bool isValidUrl(std::string_view text) {
    const auto colon = text.find(':');
    if (colon == std::string_view::npos || !isScheme(text.substr(0, colon))) {
        return false;
    }
    std::string_view rest = text.substr(colon + 1);
    if (const auto hash = rest.find('#'); hash != std::string_view::npos) {
        if (!consistsOf(rest.substr(hash + 1), isQueryChar)) {
            return false;
        }
        rest = rest.substr(0, hash);
    }
    if (const auto question = rest.find('?'); question != std::string_view::npos) {
        if (!consistsOf(rest.substr(question + 1), isQueryChar)) {
            return false;
        }
        rest = rest.substr(0, question);
    }
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        const auto slash = rest.find('/');
        if (!isAuthority(rest.substr(0, slash))) {
            return false;
        }
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
    }
    return consistsOf(rest, isPathChar);
}

} // namespace velquin
