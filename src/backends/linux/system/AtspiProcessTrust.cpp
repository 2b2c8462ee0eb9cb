#include "backends/linux/system/AtspiProcessTrust.h"

#include <QDBusMessage>
#include <QDBusVariant>
#include <cstdlib>
#include <xcb/xcb.h>

namespace velquin {
namespace {

const QString service = QStringLiteral("org.a11y.Bus");
const QString path = QStringLiteral("/org/a11y/bus");
const QString properties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString status = QStringLiteral("org.a11y.Status");
const QString isEnabled = QStringLiteral("IsEnabled");
// Long enough for the bus launcher to start when asked to; short enough for the main thread.
constexpr int callTimeoutMilliseconds = 3000;

std::string environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

} // namespace

SessionDisplays SessionDisplays::fromEnvironment() {
    return {environmentValue("DISPLAY"), environmentValue("WAYLAND_DISPLAY")};
}

AtspiProcessTrust::AtspiProcessTrust(Log& log, QDBusConnection sessionBus, SessionDisplays displays)
    : log_(log)
    , bus_(std::move(sessionBus))
    , displays_(std::move(displays)) {}

std::optional<std::string> AtspiProcessTrust::displayProblem() const {
    if (displays_.x11.empty()) {
        if (!displays_.wayland.empty()) {
            return "this is a Wayland session without X11, where Velquin can neither hear the "
                   "Control key nor read other applications' text; log in to an X11 session";
        }
        return "there is no X11 display (DISPLAY is not set)";
    }
    xcb_connection_t* connection = xcb_connect(displays_.x11.c_str(), nullptr);
    const bool reachable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (!reachable) {
        return "the X11 display " + displays_.x11 + " cannot be reached";
    }
    return std::nullopt;
}

bool AtspiProcessTrust::answer(std::string reason) {
    if (!reason.empty() && reason != reason_) {
        log_.write("Velquin is not trusted: " + reason);
    }
    reason_ = std::move(reason);
    return reason_.empty();
}

bool AtspiProcessTrust::isProcessTrusted() {
    if (auto problem = displayProblem()) {
        return answer(std::move(*problem));
    }
    auto get = QDBusMessage::createMethodCall(service, path, properties, QStringLiteral("Get"));
    get << status << isEnabled;
    // The routine check never starts the bus launcher: only asking for access does.
    get.setAutoStartService(false);
    const QDBusMessage reply = bus_.call(get, QDBus::Block, callTimeoutMilliseconds);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return answer("the accessibility bus does not answer (" +
                      reply.errorMessage().toStdString() + ")");
    }
    const QVariant value = reply.arguments().constFirst().value<QDBusVariant>().variant();
    if (!value.toBool()) {
        return answer("accessibility is turned off on this desktop");
    }
    return answer({});
}

bool AtspiProcessTrust::isProcessTrustedPromptingUser() {
    if (!displayProblem()) {
        auto set = QDBusMessage::createMethodCall(service, path, properties, QStringLiteral("Set"));
        set << status << isEnabled << QVariant::fromValue(QDBusVariant(true));
        const QDBusMessage reply = bus_.call(set, QDBus::Block, callTimeoutMilliseconds);
        if (reply.type() != QDBusMessage::ReplyMessage) {
            log_.write("Could not turn accessibility on: " + reply.errorMessage().toStdString());
        }
    }
    return isProcessTrusted();
}

} // namespace velquin
