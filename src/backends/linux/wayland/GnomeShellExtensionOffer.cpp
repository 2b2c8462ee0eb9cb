#include "backends/linux/wayland/GnomeShellExtensionOffer.h"

#include "backends/linux/wayland/ShellExtensionSettings.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusVariant>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace velquin {
namespace {

// The shell's extension states.
constexpr int enabledState = 1;
constexpr int disabledState = 2;
constexpr int initializedState = 6;

constexpr int callTimeoutMs = 2000;

const QString shellService = QStringLiteral("org.gnome.Shell");

QString uuid() {
    return QString::fromUtf8(shellExtensionUuid.data(),
                             static_cast<qsizetype>(shellExtensionUuid.size()));
}

std::optional<QString> shellVersion(const QDBusConnection& bus) {
    auto get = QDBusMessage::createMethodCall(shellService, QStringLiteral("/org/gnome/Shell"),
                                              QStringLiteral("org.freedesktop.DBus.Properties"),
                                              QStringLiteral("Get"));
    get << QStringLiteral("org.gnome.Shell") << QStringLiteral("ShellVersion");
    const QDBusMessage reply = bus.call(get, QDBus::Block, callTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1) {
        return std::nullopt;
    }
    const QVariant value = reply.arguments().front().value<QDBusVariant>().variant();
    if (value.typeId() != QMetaType::QString) {
        return std::nullopt;
    }
    return value.toString();
}

// None when the shell does not know the extension (or did not answer).
std::optional<int> extensionState(const QDBusConnection& bus) {
    auto get = QDBusMessage::createMethodCall(shellService, QStringLiteral("/org/gnome/Shell"),
                                              QStringLiteral("org.gnome.Shell.Extensions"),
                                              QStringLiteral("GetExtensionInfo"));
    get << uuid();
    const QDBusMessage reply = bus.call(get, QDBus::Block, callTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1) {
        return std::nullopt;
    }
    const QVariantMap info = qdbus_cast<QVariantMap>(reply.arguments().front());
    const auto state = info.find(QStringLiteral("state"));
    if (state == info.end() || !state->canConvert<double>()) {
        return std::nullopt;
    }
    return static_cast<int>(state->toDouble());
}

// The shipped copy replaces whatever the user's folder held under Velquin's name.
bool installCopy(const std::filesystem::path& from, const std::filesystem::path& to,
                 std::string& error) {
    std::error_code failure;
    std::filesystem::remove_all(to, failure);
    std::filesystem::create_directories(to.parent_path(), failure);
    if (!failure) {
        std::filesystem::copy(from, to, std::filesystem::copy_options::recursive, failure);
    }
    if (failure) {
        error = failure.message();
        return false;
    }
    return true;
}

std::string logPrefix() {
    return "GNOME Shell extension " + std::string(shellExtensionUuid);
}

} // namespace

std::optional<std::string> shellExtensionFormat(std::string_view shellVersion) {
    int major = 0;
    const auto [end, failure] =
        std::from_chars(shellVersion.data(), shellVersion.data() + shellVersion.size(), major);
    if (failure != std::errc() ||
        (end != shellVersion.data() + shellVersion.size() && *end != '.')) {
        return std::nullopt;
    }
    if (major < 43) {
        return std::nullopt;
    }
    return major < 45 ? "43" : "45";
}

ShellExtensionStep shellExtensionStep(std::optional<int> state) {
    if (!state) {
        return ShellExtensionStep::install;
    }
    switch (*state) {
    case enabledState:
        return ShellExtensionStep::none;
    case disabledState:
    case initializedState:
        return ShellExtensionStep::tellItIsOff;
    default:
        // An error or out of date: most likely a copy of the other format, left by an upgrade.
        return ShellExtensionStep::install;
    }
}

ShellExtensionStep shellExtensionStepNow(const QDBusConnection& bus) {
    return shellExtensionStep(extensionState(bus));
}

ShellExtensionPlaces shellExtensionPlaces() {
    const std::filesystem::path program = QCoreApplication::applicationDirPath().toStdString();
    std::filesystem::path data;
    if (const char* home = std::getenv("XDG_DATA_HOME"); home != nullptr && *home == '/') {
        data = home;
    } else if (const char* user = std::getenv("HOME"); user != nullptr && *user == '/') {
        data = std::filesystem::path(user) / ".local" / "share";
    }
    return {(program.parent_path() / "share" / "velquin" / "gnome-shell").string(),
            data.empty() ? std::string() : (data / "gnome-shell" / "extensions").string()};
}

ShellExtensionOutcome offerShellExtension(const QDBusConnection& bus,
                                          const ShellExtensionPlaces& places, Log& log,
                                          UserNotifications& notifications) {
    switch (shellExtensionStep(extensionState(bus))) {
    case ShellExtensionStep::none:
        return ShellExtensionOutcome::running;
    case ShellExtensionStep::tellItIsOff:
        log.write(logPrefix() + " is turned off: Velquin finds the text from the keyboard focus");
        notifications.deliver(
            {u"Velquin's GNOME Shell extension is off",
             u"Turn on \u201cVelquin windows\u201d in Extensions so that Velquin finds the text "
             u"under the pointer; until then it finds the text at the keyboard focus."});
        return ShellExtensionOutcome::off;
    case ShellExtensionStep::install:
        break;
    }
    const auto version = shellVersion(bus);
    const auto format = version ? shellExtensionFormat(version->toStdString()) : std::nullopt;
    if (!format) {
        log.write(logPrefix() + " cannot be installed: GNOME Shell " +
                  (version ? version->toStdString() : std::string("of unknown version")) +
                  " loads neither of its formats");
        return ShellExtensionOutcome::cannot;
    }
    const std::filesystem::path from =
        std::filesystem::path(places.shipped) / *format / std::string(shellExtensionUuid);
    const std::filesystem::path to =
        std::filesystem::path(places.userExtensions) / std::string(shellExtensionUuid);
    std::string error;
    if (places.shipped.empty() || places.userExtensions.empty() ||
        !std::filesystem::is_regular_file(from / "metadata.json")) {
        log.write(logPrefix() + " cannot be installed: its files are not in " + from.string());
        return ShellExtensionOutcome::cannot;
    }
    if (!installCopy(from, to, error)) {
        log.write(logPrefix() + " cannot be installed into " + to.string() + ": " + error);
        return ShellExtensionOutcome::cannot;
    }
    if (!enableShellExtension(shellExtensionUuid)) {
        log.write(logPrefix() + " installed into " + to.string() +
                  ", but GNOME Shell's settings could not be read to enable it");
        return ShellExtensionOutcome::cannot;
    }
    log.write(logPrefix() + " installed into " + to.string() + " for GNOME Shell " +
              version->toStdString() + " and enabled: it starts at the next login");
    notifications.deliver(
        {u"Velquin added its GNOME Shell extension",
         u"It tells Velquin where the pointer and the windows are. Log out and log in again to "
         u"start it; until then Velquin finds the text at the keyboard focus."});
    return ShellExtensionOutcome::waitsForLogin;
}

} // namespace velquin
