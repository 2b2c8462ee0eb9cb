#include "platform/UrlValidation.h"

#include <gtest/gtest.h>

namespace velquin {
namespace {

TEST(UrlValidationTest, AcceptsAbsoluteUris) {
    const char* valid[] = {
        "https://translate.googleapis.com/translate_a/"
        "single?client=gtx&sl=auto&tl=de&dt=t&q=a+b%26c",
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

} // namespace
} // namespace velquin
