#include "platform/services/UrlValidation.h"

#include <cctype>
#include <gtest/gtest.h>
#include <string>

namespace velquin {
namespace {

TEST(UrlValidationTest, AcceptsAbsoluteUris) {
    const char* valid[] = {
        ("https://translate.googleapis.com/translate_a/"
         "single?client=gtx&sl=auto&tl=de&dt=t&q=a+b%26c"),
        "https://127.0.0.1:8443/path",
        "https://[::1]:443/",
        "https://[2001:db8::7]",
        "https://[v1.fe:80]/",
        "http://user:secret@host/p",
        "https://host",
        "https://host:/",
        "https://host?q#fragment/?",
        "https://host/a/%7e%7E/@:!$&'()*+,;=",
        "https://host/#",
        "mailto:someone@example.com",
        "urn:isbn:0451450523",
        "a+b-c.d:rest",
        "file:///etc",
    };
    for (const char* url : valid) {
        EXPECT_TRUE(isValidUrl(url)) << url;
    }
}

TEST(UrlValidationTest, RefusesWhatRfc3986DoesNotAllow) {
    const char* invalid[] = {
        "",
        "no-scheme",
        "/relative/path",
        ":empty-scheme",
        "1https://host",
        "ht tp://host",
        "https://host/a b",
        "https://host/?q=a b",
        "https://host/?tl=d|e",
        "https://host/%",
        "https://host/%4",
        "https://host/?q=%zz",
        "https://host/?q=%4g",
        "https://ho st/",
        "https://ho|st/",
        "https://host:80a/",
        "https://host:-1/",
        "https://h@o@st/",
        "https://[::1/",
        "https://[zz::1]/",
        "https://[::1]x/",
        "https://[v.x]/",
        "https://host/\x01",
        "https://host/\x7F",
        "https://host/\xC3\xA9",
        "https://host/#a#b",
        "https://host/{x}",
        "https://host/a\\b",
        "https://host/\"",
        "https://host/<a>",
        "https://host/^`",
        "https://host/[x]",
    };
    for (const char* url : invalid) {
        EXPECT_FALSE(isValidUrl(url)) << url;
    }
}

TEST(UrlValidationTest, RefusesAnEmbeddedZeroByte) {
    EXPECT_FALSE(isValidUrl(std::string_view("https://host/a\0b", 16)));
}

// An address literal is read by a C function that stops at a NUL, so what follows one must
// still be looked at.
TEST(UrlValidationTest, RefusesEveryOtherByteInsideBrackets) {
    using namespace std::string_literals;
    EXPECT_FALSE(isValidUrl("https://[::\0 x\xFF]/"s));
    EXPECT_FALSE(isValidUrl("https://[::1\0]/"s));
    EXPECT_FALSE(isValidUrl("https://[::1\0garbage]:443/"s));
    EXPECT_TRUE(isValidUrl("https://[::ffff:192.0.2.1]/"));
    for (int value = 0; value < 256; ++value) {
        const char byte = static_cast<char>(value);
        if (std::isxdigit(value) || byte == ':' || byte == '.') {
            continue;
        }
        for (const std::string& url : {"https://[::"s + byte + "1]/", "https://[::1"s + byte + "]/",
                                       "https://[" + std::string(1, byte) + "::1]:80"}) {
            EXPECT_FALSE(isValidUrl(url)) << "byte " << value;
        }
    }
}

} // namespace
} // namespace velquin
