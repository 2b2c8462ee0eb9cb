#include "platform/services/Settings.h"

#include "platform/services/BoundedJson.h"
#include "platform/services/RegularFileRead.h"
#include "platform/services/SettingsMembers.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace velquin {
namespace {

// Far above any real settings file.
constexpr std::size_t maxFileBytes = 1024 * 1024;
constexpr std::size_t maxDepth = 64;
// A certificate bundle is only checked for being readable here; curl reads it.
constexpr std::size_t maxCertificateBytes = 64 * 1024 * 1024;

void reportProblem(Settings& settings, Log& log, std::string problem) {
    log.write(problem);
    settings.problems.push_back(std::move(problem));
}

void markUnusable(Settings& settings, Log& log, const std::string& why) {
    const Settings defaults;
    auto problems = std::move(settings.problems);
    settings = defaults;
    settings.problems = std::move(problems);
    settings.unusableBecause = why;
    reportProblem(settings, log, why + "; translations are off until it is fixed");
}

// Sets `target` from `value`; when `value` is of another type, leaves it and says what was
// expected.
const char* readValue(const nlohmann::json& value, std::string& target) {
    if (!value.is_string()) {
        return "a string";
    }
    target = value.get<std::string>();
    return nullptr;
}

const char* readValue(const nlohmann::json& value, std::vector<std::string>& target) {
    const bool allStrings =
        value.is_array() &&
        std::all_of(value.begin(), value.end(), [](const auto& each) { return each.is_string(); });
    if (!allStrings) {
        return "an array of strings";
    }
    target = value.get<std::vector<std::string>>();
    return nullptr;
}

bool holdsPemCertificate(std::string_view bytes) {
    return bytes.find("-----BEGIN CERTIFICATE-----") != std::string_view::npos ||
           bytes.find("-----BEGIN TRUSTED CERTIFICATE-----") != std::string_view::npos;
}

void checkCertificateBundle(Settings& settings, const std::filesystem::path& file, Log& log) {
    if (settings.caBundlePath.empty()) {
        return;
    }
    const auto bundle = readRegularFile(settings.caBundlePath, maxCertificateBytes);
    const auto named =
        "Certificate file " + settings.caBundlePath + " named by caBundlePath in " + file.string();
    if (bundle.outcome != RegularFileContents::Outcome::Read) {
        reportProblem(settings, log,
                      named + " cannot be read: " +
                          (bundle.outcome == RegularFileContents::Outcome::Missing
                               ? "no such file"
                               : bundle.problem));
        return;
    }
    // Only PEM certificates are loaded from it: a file without one makes every request fail.
    if (!holdsPemCertificate(bundle.bytes)) {
        reportProblem(settings, log, named + " holds no PEM certificate");
    }
}

} // namespace

Settings loadSettings(const std::filesystem::path& file, Log& log,
                      std::span<const BackendSetting> backend) {
    const auto read = readRegularFile(file, maxFileBytes);
    if (read.outcome == RegularFileContents::Outcome::Missing) {
        return {};
    }
    Settings settings;
    if (read.outcome == RegularFileContents::Outcome::Refused) {
        markUnusable(settings, log,
                     "Settings file " + file.string() + " cannot be read (" + read.problem + ")");
        return settings;
    }
    settings = parseSettings(read.bytes, file.string(), log, backend);
    checkCertificateBundle(settings, file, log);
    return settings;
}

Settings parseSettings(std::string_view text, const std::string& name, Log& log,
                       std::span<const BackendSetting> backend) {
    Settings settings;
    std::string problem;
    const auto document = parseBoundedJson(text, maxDepth, problem);
    if (!document) {
        markUnusable(settings, log, "Settings file " + name + " is not JSON (" + problem + ")");
        return settings;
    }
    if (!document->is_object()) {
        markUnusable(settings, log, "Settings file " + name + " is not a JSON object");
        return settings;
    }
    // Read into copies: an unusable file leaves the backend's defaults as they were.
    std::vector<std::string> backendValues;
    backendValues.reserve(backend.size());
    for (const auto& member : backend) {
        backendValues.push_back(*member.value);
    }
    std::optional<std::string> wrongDestination;
    const auto read = [&](const char* member, auto& target, bool choosesTheDestination) {
        const auto found = document->find(member);
        if (found == document->end()) {
            return;
        }
        const auto expected = readValue(*found, target);
        if (!expected) {
            return;
        }
        const auto wrong =
            std::string("Settings member ") + member + " in " + name + " is not " + expected;
        if (choosesTheDestination) {
            wrongDestination = wrong;
        } else {
            reportProblem(settings, log, wrong + "; using its default");
        }
    };
    for (const auto& member : settingsMembers()) {
        std::visit(
            [&](auto field) { read(member.name, settings.*field, member.choosesTheDestination); },
            member.field);
    }
    for (std::size_t index = 0; index < backend.size(); ++index) {
        read(backend[index].name, backendValues[index], false);
    }
    if (wrongDestination) {
        markUnusable(settings, log, *wrongDestination);
        return settings;
    }
    for (std::size_t index = 0; index < backend.size(); ++index) {
        *backend[index].value = std::move(backendValues[index]);
    }
    return settings;
}

} // namespace velquin
