#pragma once

#include "platform/ports/Log.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace velquin {

// A keyboard-only session of the desktop's RemoteDesktop portal, through which key symbols are
// typed into the window that has the keyboard focus: KDE starts it without asking, GNOME asks
// the user first and, where the portal keeps the restore token, not again. Started
// asynchronously: keys can be sent once it is ready. Main thread.
class RemoteDesktopKeyboard final : public QObject {
    Q_OBJECT

public:
    enum class State { idle, starting, ready, refused, failed };

    // `restoreToken`: the token a former session left, or empty. `keepToken` is called with each
    // new token, to be kept privately for the next start; it is never logged.
    RemoteDesktopKeyboard(Log& log, QDBusConnection sessionBus, std::string restoreToken,
                          std::function<void(const std::string&)> keepToken);
    ~RemoteDesktopKeyboard() override;

    // Asks the portal for the session (once: later calls do nothing).
    void start();

    // Whether the session bus has the RemoteDesktop portal with a keyboard to offer.
    static bool offered(QDBusConnection sessionBus);
    // Whether the portal can keep the user's permission with a restore token (its version 2;
    // Debian 12's is version 1, so GNOME asks at each start).
    static bool keepsPermission(QDBusConnection sessionBus);

    State state() const { return state_; }
    // Types the key symbol's press or release, once the portal has taken the one before; false
    // when no session is ready or the portal did not take it.
    bool sendKeysym(std::uint32_t keySym, bool pressed);

private slots:
    void responded(uint response, const QVariantMap& results);
    void sessionClosed();

private:
    enum class Step { createSession, selectDevices, start };
    void ask(Step step);
    void fail(const std::string& why);

    Log& log_;
    QDBusConnection bus_;
    std::string restoreToken_;
    std::function<void(const std::string&)> keepToken_;
    State state_ = State::idle;
    Step step_ = Step::createSession;
    QString requestPath_;
    QString sessionPath_;
    std::uint32_t requests_ = 0;
};

} // namespace velquin
