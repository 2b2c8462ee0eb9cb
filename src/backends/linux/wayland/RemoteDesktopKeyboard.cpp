#include "backends/linux/wayland/RemoteDesktopKeyboard.h"

#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>

namespace velquin {
namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString remoteDesktop = QStringLiteral("org.freedesktop.portal.RemoteDesktop");
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");
const QString sessionInterface = QStringLiteral("org.freedesktop.portal.Session");

constexpr std::uint32_t keyboardDevice = 1;
// Until the user revokes it: GNOME asks once.
constexpr std::uint32_t persistUntilRevoked = 2;
constexpr uint responseSuccess = 0;
constexpr uint responseCancelled = 1;
constexpr int keyAnswerLimitMilliseconds = 1000;

QVariant portalProperty(QDBusConnection bus, const QString& name) {
    auto call = QDBusMessage::createMethodCall(portalService, portalPath,
                                               QStringLiteral("org.freedesktop.DBus.Properties"),
                                               QStringLiteral("Get"));
    call << remoteDesktop << name;
    const QDBusReply<QDBusVariant> reply = bus.call(call, QDBus::Block, 2000);
    return reply.isValid() ? reply.value().variant() : QVariant();
}

} // namespace

bool RemoteDesktopKeyboard::offered(QDBusConnection sessionBus) {
    const auto types = portalProperty(sessionBus, QStringLiteral("AvailableDeviceTypes"));
    return types.isValid() && (types.toUInt() & keyboardDevice) != 0;
}

bool RemoteDesktopKeyboard::keepsPermission(QDBusConnection sessionBus) {
    return portalProperty(sessionBus, QStringLiteral("version")).toUInt() >= 2;
}

RemoteDesktopKeyboard::RemoteDesktopKeyboard(Log& log, QDBusConnection sessionBus,
                                             std::string restoreToken,
                                             std::function<void(const std::string&)> keepToken)
    : log_(log)
    , bus_(std::move(sessionBus))
    , restoreToken_(std::move(restoreToken))
    , keepToken_(std::move(keepToken)) {}

void RemoteDesktopKeyboard::start() {
    if (state_ == State::idle) {
        state_ = State::starting;
        ask(Step::createSession);
    }
}

RemoteDesktopKeyboard::~RemoteDesktopKeyboard() {
    if (!sessionPath_.isEmpty()) {
        bus_.call(QDBusMessage::createMethodCall(portalService, sessionPath_, sessionInterface,
                                                 QStringLiteral("Close")),
                  QDBus::NoBlock);
    }
}

// The portal answers each call with a Response signal on a request object whose path follows
// from this connection's name and the token given: listened to before the call, so that no
// answer comes unheard.
void RemoteDesktopKeyboard::ask(Step step) {
    step_ = step;
    const QString token = QStringLiteral("velquin%1").arg(++requests_);
    QString sender = bus_.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    requestPath_ = portalPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token;
    bus_.connect(portalService, requestPath_, requestInterface, QStringLiteral("Response"), this,
                 SLOT(responded(uint, QVariantMap)));
    QVariantMap options{{QStringLiteral("handle_token"), token}};
    QDBusMessage call;
    switch (step) {
    case Step::createSession:
        options.insert(QStringLiteral("session_handle_token"), token);
        call = QDBusMessage::createMethodCall(portalService, portalPath, remoteDesktop,
                                              QStringLiteral("CreateSession"));
        call << options;
        break;
    case Step::selectDevices:
        options.insert(QStringLiteral("types"), QVariant::fromValue(keyboardDevice));
        if (keepsPermission(bus_)) {
            options.insert(QStringLiteral("persist_mode"),
                           QVariant::fromValue(persistUntilRevoked));
            if (!restoreToken_.empty()) {
                options.insert(QStringLiteral("restore_token"),
                               QString::fromStdString(restoreToken_));
            }
        }
        call = QDBusMessage::createMethodCall(portalService, portalPath, remoteDesktop,
                                              QStringLiteral("SelectDevices"));
        call << QVariant::fromValue(QDBusObjectPath(sessionPath_)) << options;
        break;
    case Step::start:
        call = QDBusMessage::createMethodCall(portalService, portalPath, remoteDesktop,
                                              QStringLiteral("Start"));
        call << QVariant::fromValue(QDBusObjectPath(sessionPath_)) << QString() << options;
        break;
    }
    if (!bus_.send(call)) {
        fail("the portal cannot be called");
    }
}

void RemoteDesktopKeyboard::fail(const std::string& why) {
    bus_.disconnect(portalService, requestPath_, requestInterface, QStringLiteral("Response"), this,
                    SLOT(responded(uint, QVariantMap)));
    state_ = State::failed;
    log_.write("Key events cannot be sent through the RemoteDesktop portal: " + why);
}

void RemoteDesktopKeyboard::responded(uint response, const QVariantMap& results) {
    bus_.disconnect(portalService, requestPath_, requestInterface, QStringLiteral("Response"), this,
                    SLOT(responded(uint, QVariantMap)));
    if (response == responseCancelled) {
        // Said once: the session is not asked for again in this run.
        state_ = State::refused;
        log_.write("The user did not let Velquin type through the desktop: pastes that need the "
                   "paste keystroke do not work in this session");
        return;
    }
    if (response != responseSuccess) {
        fail("the portal refused (answer " + std::to_string(response) + ")");
        return;
    }
    switch (step_) {
    case Step::createSession:
        sessionPath_ = results.value(QStringLiteral("session_handle")).toString();
        if (sessionPath_.isEmpty()) {
            fail("the portal made no session");
            return;
        }
        bus_.connect(portalService, sessionPath_, sessionInterface, QStringLiteral("Closed"), this,
                     SLOT(sessionClosed()));
        ask(Step::selectDevices);
        break;
    case Step::selectDevices:
        ask(Step::start);
        break;
    case Step::start: {
        const auto token = results.value(QStringLiteral("restore_token")).toString().toStdString();
        if (!token.empty() && keepToken_) {
            restoreToken_ = token;
            keepToken_(token);
        }
        if ((results.value(QStringLiteral("devices")).toUInt() & keyboardDevice) == 0) {
            fail("the session has no keyboard");
            return;
        }
        state_ = State::ready;
        break;
    }
    }
}

void RemoteDesktopKeyboard::sessionClosed() {
    sessionPath_.clear();
    state_ = State::failed;
    log_.write("The desktop closed Velquin's RemoteDesktop session: key events cannot be sent");
}

bool RemoteDesktopKeyboard::sendKeysym(std::uint32_t keySym, bool pressed) {
    if (state_ != State::ready) {
        return false;
    }
    auto call = QDBusMessage::createMethodCall(portalService, portalPath, remoteDesktop,
                                               QStringLiteral("NotifyKeyboardKeysym"));
    call << QVariant::fromValue(QDBusObjectPath(sessionPath_)) << QVariantMap()
         << static_cast<int>(keySym) << static_cast<uint>(pressed ? 1 : 0);
    // Each waits for the portal's answer: it hands calls on to the desktop without keeping
    // their order, and a release that overtook its press left the key held (GNOME repeated it
    // until the next key).
    return bus_.call(call, QDBus::Block, keyAnswerLimitMilliseconds).type() ==
           QDBusMessage::ReplyMessage;
}

} // namespace velquin
