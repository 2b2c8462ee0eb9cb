#include "SessionStart.h"

#include "backends/linux/system/ApplicationActions.h"
#include "backends/linux/x11/X11DisplayCheck.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <cstdio>
#include <cstdlib>
#include <wayland-client.h>

namespace velquin {
namespace {

std::string environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

bool waylandDisplayAnswers(const std::string& name) {
    wl_display* display = wl_display_connect(name.c_str());
    if (display == nullptr) {
        return false;
    }
    wl_display_disconnect(display);
    return true;
}

bool qtWaylandPluginInstalled() {
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                         QStringLiteral("/platforms"));
    return QFileInfo::exists(platforms.filePath(QStringLiteral("libqwayland-generic.so")));
}

SessionEnvironment probedEnvironment() {
    SessionEnvironment environment{environmentValue("DISPLAY"), environmentValue("WAYLAND_DISPLAY"),
                                   environmentValue("XDG_SESSION_TYPE"),
                                   environmentValue("XDG_CURRENT_DESKTOP"),
                                   environmentValue("SWAYSOCK")};
    environment.x11Reachable =
        !environment.display.empty() && !x11DisplayProblem(environment.display.c_str());
    const auto wayland = waylandDisplayName(environment);
    // Only asked where XWayland cannot serve, the one case that needs them.
    if (!wayland.empty() && !environment.x11Reachable) {
        environment.waylandReachable = waylandDisplayAnswers(wayland);
        environment.qtWaylandInstalled = qtWaylandPluginInstalled();
    }
    return environment;
}

} // namespace

std::optional<LinuxSession> sessionBeforeQtStarts() {
    const auto choice = chooseLinuxSession(probedEnvironment());
    if (!choice.session) {
        std::fprintf(stderr, "Velquin needs an X11 or a Wayland session: %s\n",
                     choice.problem.c_str());
        return std::nullopt;
    }
    // A platform of the user's with options ("xcb:…") is kept where it is the one chosen.
    const auto platform = QByteArray::fromStdString(choice.session->qtPlatform);
    if (!qgetenv("QT_QPA_PLATFORM").startsWith(platform)) {
        qputenv("QT_QPA_PLATFORM", platform);
    }
    return choice.session;
}

std::unique_ptr<SessionInstanceGuard> claimSessionInstance(Log& log, const LinuxSession& session) {
    // The display a second Velquin of the same session finds too.
    const auto display = environmentValue(session.hasX11() ? "DISPLAY" : "WAYLAND_DISPLAY");
    auto guard = std::make_unique<SessionInstanceGuard>(QDBusConnection::sessionBus(),
                                                        sessionInstanceLockFile(display));
    if (guard->anotherIsRunning()) {
        log.write("Velquin is already running.");
        return nullptr;
    }
    return guard;
}

int showPreferencesInRunningVelquin(Log& log) {
    // Only a Velquin found by its name on the session bus can be asked; one found by its lock
    // file cannot.
    const auto problem =
        askForAction(QDBusConnection::sessionBus(),
                     QString::fromLatin1(SessionInstanceGuard::busName), preferencesAction);
    if (!problem) {
        return 0;
    }
    log.write("The Velquin that runs could not be asked to show its menu: " + *problem);
    return 1;
}

} // namespace velquin
