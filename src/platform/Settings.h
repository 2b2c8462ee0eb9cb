#pragma once

#include "platform/Log.h"

#include <filesystem>
#include <string>

namespace velquin {

// Values of the program that are not user preferences; read once at start.
struct Settings {
    // Host of the translation endpoint.
    std::string translationHost = "translate.googleapis.com";
    // The `client` query value of translation requests.
    std::string translationClient = "gtx";
    // Extra certificate authorities to trust (PEM file); empty: the system's only.
    std::string caBundlePath;
    // Base URL of the analytics endpoint; empty: no events are sent.
    std::string analyticsBaseUrl;
    // HTTPS address of the update feed; empty: no update checks.
    std::string updateFeedUrl;
    // X keysym name of the key that stands in for fn, which Linux keyboards rarely deliver;
    // empty: no key does.
    std::string fnKey = "Super_R";
};

// Reads a JSON object whose members override the defaults above ("translationHost",
// "translationClient", "caBundlePath", "analyticsBaseUrl", "updateFeedUrl", "fnKey"). A missing
// file gives the defaults; an unreadable one, or a member of the wrong type, gives the defaults
// for what it could not read, with a log line.
Settings loadSettings(const std::filesystem::path& file, Log& log);

} // namespace velquin
