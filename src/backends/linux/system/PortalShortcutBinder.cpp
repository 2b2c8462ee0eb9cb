#include "backends/linux/system/PortalShortcutBinder.h"

#include "backends/linux/x11/X11KeySymbols.h"
#include "backends/linux/x11/X11ShortcutModifiers.h"
#include "platform/services/ShortcutArchive.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QKeySequence>

namespace velquin {
namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString portalInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");

// One entry of the portal's a(sa{sv}) shortcut lists.
struct PortalShortcut {
    QString id;
    QVariantMap properties;
};

QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcut& shortcut) {
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcut& shortcut) {
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

// The fields of kglobalaccel's a(ssssssaiai) shortcut descriptions that name one.
struct GlobalShortcutInfo {
    QString uniqueName;
    QString friendlyName;
    QString componentUniqueName;
    QString componentFriendlyName;
};

const QDBusArgument& operator>>(const QDBusArgument& argument, GlobalShortcutInfo& info) {
    QString contextUniqueName;
    QString contextFriendlyName;
    QList<int> keys;
    QList<int> defaultKeys;
    argument.beginStructure();
    argument >> info.uniqueName >> info.friendlyName >> info.componentUniqueName >>
        info.componentFriendlyName >> contextUniqueName >> contextFriendlyName >> keys >>
        defaultKeys;
    argument.endStructure();
    return argument;
}

// Never sent; QtDBus wants both directions of a type it reads.
QDBusArgument& operator<<(QDBusArgument& argument, const GlobalShortcutInfo& info) {
    argument.beginStructure();
    argument << info.uniqueName << info.friendlyName << info.componentUniqueName
             << info.componentFriendlyName << QString() << QString() << QList<int>()
             << QList<int>();
    argument.endStructure();
    return argument;
}

} // namespace
} // namespace velquin

Q_DECLARE_METATYPE(velquin::PortalShortcut)
Q_DECLARE_METATYPE(velquin::GlobalShortcutInfo)

namespace velquin {

PortalShortcutBinder::PortalShortcutBinder(Log& log, PreferencesStore& preferences,
                                           QDBusConnection sessionBus)
    : log_(log)
    , preferences_(preferences)
    , bus_(std::move(sessionBus)) {
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<QList<PortalShortcut>>();
    bus_.connect(portalService, portalPath, portalInterface, QStringLiteral("Activated"), this,
                 SLOT(activated(QDBusObjectPath, QString, qulonglong, QVariantMap)));
    bus_.connect(portalService, portalPath, portalInterface, QStringLiteral("ShortcutsChanged"),
                 this, SLOT(shortcutsChanged(QDBusObjectPath)));
}

PortalShortcutBinder::~PortalShortcutBinder() {
    closeSession();
}

void PortalShortcutBinder::bindShortcutWithDefaultsKey(const std::string& key,
                                                       std::function<void()> action) {
    key_ = key;
    action_ = std::move(action);
    rebind();
}

void PortalShortcutBinder::rebind() {
    closeSession();
    asked_ = {};
    asked_.stored = shortcutForKey(preferences_, key_, log_);
    if (asked_.stored) {
        if (const auto keySym = keySymForKeyCode(asked_.stored->keyCode)) {
            asked_.storedName = x11ShortcutName(asked_.stored->modifierFlags, *keySym);
        }
    }
    createSession();
}

void PortalShortcutBinder::request(const QString& method, const QList<QVariant>& arguments,
                                   const QString& handleToken, const char* slot) {
    // The answer's object is named after this connection and the token; listening before the
    // call means no answer can come first.
    auto sender = bus_.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    const auto path =
        QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, handleToken);
    if (!pendingRequest_.isEmpty()) {
        bus_.disconnect(portalService, pendingRequest_, requestInterface,
                        QStringLiteral("Response"), this, nullptr);
    }
    pendingRequest_ = path;
    bus_.connect(portalService, path, requestInterface, QStringLiteral("Response"), this, slot);
    auto call = QDBusMessage::createMethodCall(portalService, portalPath, portalInterface, method);
    call.setArguments(arguments);
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    const int serial = serial_;
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, serial](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                if (finished->isError() && serial == serial_) {
                    fail(finished->error().message().toStdString());
                }
            });
}

void PortalShortcutBinder::createSession() {
    ++serial_;
    const auto token = QStringLiteral("velquin_%1").arg(serial_);
    QList<PortalShortcut> shortcuts;
    PortalShortcut shortcut{
        QString::fromLatin1(shortcutId),
        {{QStringLiteral("description"), QStringLiteral("Open Velquin's typing panel")}}};
    if (asked_.stored) {
        if (const auto trigger = portalTrigger(*asked_.stored)) {
            shortcut.properties.insert(QStringLiteral("preferred_trigger"),
                                       QString::fromStdString(*trigger));
        }
    }
    shortcuts.push_back(shortcut);
    const QVariantMap options{
        {QStringLiteral("handle_token"), token},
        // KDE names the desktop's entry for these shortcuts after the session's token: one
        // token for every run, so that the keys the user gives it there stay Velquin's.
        {QStringLiteral("session_handle_token"), QStringLiteral("velquin")},
        {QStringLiteral("shortcuts"), QVariant::fromValue(shortcuts)},
    };
    request(QStringLiteral("CreateSession"), {options}, token,
            SLOT(sessionCreated(uint, QVariantMap)));
}

void PortalShortcutBinder::sessionCreated(uint response, const QVariantMap& results) {
    if (response != 0) {
        fail("CreateSession was answered " + std::to_string(response));
        return;
    }
    session_ = results.value(QStringLiteral("session_handle")).toString();
    listShortcuts();
}

void PortalShortcutBinder::listShortcuts() {
    const auto token = QStringLiteral("velquin_list_%1").arg(serial_);
    request(QStringLiteral("ListShortcuts"),
            {QVariant::fromValue(QDBusObjectPath(session_)),
             QVariantMap{{QStringLiteral("handle_token"), token}}},
            token, SLOT(shortcutsListed(uint, QVariantMap)));
}

void PortalShortcutBinder::shortcutsListed(uint response, const QVariantMap& results) {
    if (response != 0) {
        fail("ListShortcuts was answered " + std::to_string(response));
        return;
    }
    PortalShortcutAnswers answers = asked_;
    answers.portalAnswered = true;
    const auto listed =
        qdbus_cast<QList<PortalShortcut>>(results.value(QStringLiteral("shortcuts")));
    for (const auto& shortcut : listed) {
        if (shortcut.id == QLatin1String(shortcutId)) {
            answers.triggerDescription =
                shortcut.properties.value(QStringLiteral("trigger_description"))
                    .toString()
                    .toStdString();
        }
    }
    answers.otherHolders = otherHolders(answers.triggerDescription);
    finish(std::move(answers));
}

std::vector<std::string>
PortalShortcutBinder::otherHolders(const std::string& triggerDescription) const {
    std::vector<std::string> holders;
    const QKeySequence keys = QKeySequence::fromString(QString::fromStdString(triggerDescription));
    if (keys.isEmpty()) {
        return holders;
    }
    qDBusRegisterMetaType<GlobalShortcutInfo>();
    qDBusRegisterMetaType<QList<GlobalShortcutInfo>>();
    auto call = QDBusMessage::createMethodCall(
        QStringLiteral("org.kde.kglobalaccel"), QStringLiteral("/kglobalaccel"),
        QStringLiteral("org.kde.KGlobalAccel"), QStringLiteral("getGlobalShortcutsByKey"));
    call << keys[0].toCombined();
    // A short wait, once per binding: kglobalaccel answers in a millisecond or two.
    const QDBusReply<QList<GlobalShortcutInfo>> reply = bus_.call(call, QDBus::Block, 1000);
    if (!reply.isValid()) {
        return holders;
    }
    for (const auto& info : reply.value()) {
        if (info.uniqueName != QLatin1String(shortcutId)) {
            holders.push_back(
                (info.componentFriendlyName + QStringLiteral(": ") + info.friendlyName)
                    .toStdString());
        }
    }
    return holders;
}

void PortalShortcutBinder::fail(const std::string& why) {
    PortalShortcutAnswers answers = asked_;
    answers.portalError = why;
    finish(std::move(answers));
}

void PortalShortcutBinder::finish(PortalShortcutAnswers answers) {
    binding_ = portalBindingFrom(answers);
    if (binding_.problem) {
        log_.write(*binding_.problem);
    }
    // By index: an observer may add observers.
    for (std::size_t i = 0; i < observers_.size(); ++i) {
        const auto observer = observers_[i];
        observer();
    }
}

void PortalShortcutBinder::closeSession() {
    if (session_.isEmpty()) {
        return;
    }
    bus_.asyncCall(QDBusMessage::createMethodCall(portalService, session_,
                                                  QStringLiteral("org.freedesktop.portal.Session"),
                                                  QStringLiteral("Close")));
    session_.clear();
}

void PortalShortcutBinder::activated(const QDBusObjectPath& session, const QString& id, qulonglong,
                                     const QVariantMap&) {
    // Whatever was found of the keys' holders, a press the desktop delivers is the user's.
    if (session.path() != session_ || id != QLatin1String(shortcutId) || !action_) {
        return;
    }
    log_.write("The desktop's shortcut for the typing panel was pressed");
    const auto action = action_;
    action();
}

void PortalShortcutBinder::shortcutsChanged(const QDBusObjectPath& session) {
    if (!session_.isEmpty() && session.path() == session_) {
        listShortcuts();
    }
}

ShortcutBinding PortalShortcutBinder::bindingForKey(const std::string& key) const {
    return key == key_ ? binding_ : ShortcutBinding{};
}

} // namespace velquin
