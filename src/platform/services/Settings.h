#pragma once

#include "platform/ports/Log.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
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
    // Set when the settings file exists but cannot be used, saying which file and why: the
    // translations are refused rather than sent where the defaults point.
    std::optional<std::string> unusableBecause;
    // Each problem the user should hear of at start, one sentence each; empty when none.
    std::vector<std::string> problems;
};

// A string member of the same file that a backend reads for itself: `value` holds its default
// before loading, and keeps it when the member is missing, of the wrong type, or the file is
// unusable. `meaning` is what it is for, in a few words for the documentation.
struct BackendSetting {
    const char* name;
    std::string* value;
    const char* meaning;
};

// Reads a JSON object whose members (those of `settingsMembers`, and those of `backend`)
// override the defaults above. A missing file gives the defaults. A file that cannot be read, is
// not a regular file or is not a JSON object, or whose members that choose where the text goes
// (translationHost, translationEngine, libreTranslateUrl) are of the wrong type, is unusable. Any
// other member of the wrong type keeps its default. A caBundlePath naming a file that cannot be
// read or holds no PEM certificate is a problem. Each problem is also a log line.
Settings loadSettings(const std::filesystem::path& file, Log& log,
                      std::span<const BackendSetting> backend = {});

// The same for the contents `text` of the settings file called `name`; reads no file.
Settings parseSettings(std::string_view text, const std::string& name, Log& log,
                       std::span<const BackendSetting> backend = {});

} // namespace velquin
