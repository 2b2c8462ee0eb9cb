#pragma once

#include "platform/Log.h"

#include <filesystem>
#include <string>
#include <vector>

namespace velquin {

// Values of the program that are not user preferences; read once at start.
struct Settings {
    // Host of the translation endpoint.
    std::string translationHost = "translate.googleapis.com";
    // The `client` query value of translation requests.
    std::string translationClient = "gtx";
    // `client` values tried in turn when the service refuses one (HTTP 429 or 403).
    std::vector<std::string> translationClientFallbacks = {"dict-chrome-ex"};
    // Which engine translates: "google", "apertium" (offline) or "libretranslate".
    std::string translationEngine = "google";
    // The engine tried once when the chosen one fails; empty: none.
    std::string fallbackEngine;
    // Base URL of a LibreTranslate server, e.g. "https://translate.example.org".
    std::string libreTranslateUrl;
    // Sent as `api_key` when not empty. A secret: never logged.
    std::string libreTranslateApiKey;
    // Where the installed Apertium language pairs describe their pipelines.
    std::string apertiumModesDirectory = "/usr/share/apertium/modes";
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
// "translationClient", "translationClientFallbacks" (an array of strings), "translationEngine",
// "fallbackEngine", "libreTranslateUrl", "libreTranslateApiKey", "apertiumModesDirectory",
// "caBundlePath", "analyticsBaseUrl", "updateFeedUrl", "fnKey"). A missing
// file gives the defaults; an unreadable one, or a member of the wrong type, gives the defaults
// for what it could not read, with a log line.
Settings loadSettings(const std::filesystem::path& file, Log& log);

} // namespace velquin
