#include "backends/linux/wayland/WaylandPasteServices.h"

#include "backends/linux/wayland/PasteMeans.h"
#include "backends/linux/wayland/PortalKeyEventPoster.h"
#include "backends/linux/wayland/VirtualKeyboardPoster.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <cstdlib>

namespace velquin {
namespace {

constexpr int connectLimitMilliseconds = 2000;
// A token is a short string; anything longer is not one.
constexpr qint64 tokenLimit = 4096;

std::string readToken(const std::filesystem::path& file) {
    QFile token(QString::fromStdString(file.string()));
    if (file.empty() || !token.open(QIODevice::ReadOnly)) {
        return {};
    }
    return token.read(tokenLimit).trimmed().toStdString();
}

void keepToken(Log& log, const std::filesystem::path& file, const std::string& token) {
    if (file.empty()) {
        return;
    }
    const auto folder = QString::fromStdString(file.parent_path().string());
    QDir().mkpath(folder);
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QSaveFile saved(QString::fromStdString(file.string()));
    const bool written =
        saved.open(QIODevice::WriteOnly) &&
        saved.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
        saved.write(QByteArray::fromStdString(token)) == static_cast<qint64>(token.size()) &&
        saved.commit();
    if (!written) {
        log.write("The RemoteDesktop portal's permission could not be kept in " + file.string() +
                  ": the desktop asks again at the next start");
    }
}

bool desktopStartsWithoutAsking() {
    const char* desktops = std::getenv("XDG_CURRENT_DESKTOP");
    return desktops != nullptr &&
           QString::fromUtf8(desktops).split(QLatin1Char(':')).contains(QStringLiteral("KDE"));
}

std::vector<std::string> interfacesOf(const WaylandClientConnection& connection) {
    std::vector<std::string> interfaces;
    for (const auto& global : connection.globals()) {
        interfaces.push_back(global.interface);
    }
    return interfaces;
}

} // namespace

WaylandPasteServices openWaylandPasteServices(Log& log, QDBusConnection sessionBus,
                                              const std::filesystem::path& restoreTokenFile,
                                              FocusedProcess focused) {
    WaylandPasteServices services;
    std::shared_ptr<WaylandClientConnection> connection =
        WaylandClientConnection::open("", QDeadlineTimer(connectLimitMilliseconds));
    if (!connection) {
        log.write("No Wayland compositor answers: the clipboard and keys go through X11");
        return services;
    }
    const auto interfaces = interfacesOf(*connection);
    // The portal is asked only where it may serve: asking may start it, which takes a while.
    const bool portalKeyboard = !connection->offers("zwp_virtual_keyboard_manager_v1") &&
                                RemoteDesktopKeyboard::offered(sessionBus);
    const auto means = choosePasteMeans(interfaces, portalKeyboard);

    if (means.pasteboard == PasteboardMeans::dataControl) {
        if (auto clipboard = DataControlClipboard::open(*connection)) {
            services.pasteboard =
                std::make_unique<DataControlPasteboard>(connection, std::move(clipboard));
            log.write("The clipboard is read and set through the compositor's data control");
        }
    }
    if (!services.pasteboard) {
        log.write("The clipboard is read and set through X11's CLIPBOARD");
    }

    switch (means.keys) {
    case KeyPosterMeans::virtualKeyboard:
        services.keyEventPoster = VirtualKeyboardPoster::open(
            log, WaylandClientConnection::open("", QDeadlineTimer(connectLimitMilliseconds)),
            focused);
        if (services.keyEventPoster) {
            log.write("The paste keystroke is typed through the compositor's virtual keyboard");
        }
        break;
    case KeyPosterMeans::remoteDesktopPortal: {
        auto keyboard = std::make_unique<RemoteDesktopKeyboard>(
            log, sessionBus, readToken(restoreTokenFile),
            [&log, restoreTokenFile](const std::string& token) {
                keepToken(log, restoreTokenFile, token);
            });
        // KDE starts the session without asking: ready before the first paste. A desktop that
        // asks the user (GNOME) is asked when a paste first needs the keystroke.
        if (desktopStartsWithoutAsking()) {
            keyboard->start();
        }
        services.keyEventPoster =
            std::make_unique<PortalKeyEventPoster>(log, std::move(keyboard), focused);
        log.write("The paste keystroke is typed through the RemoteDesktop portal");
        if (!desktopStartsWithoutAsking() && !RemoteDesktopKeyboard::keepsPermission(sessionBus)) {
            log.write("The RemoteDesktop portal keeps no permission: the desktop asks for the "
                      "keyboard again in each run, when a paste first needs the keystroke");
        }
        break;
    }
    case KeyPosterMeans::xtest:
        break;
    }
    if (!services.keyEventPoster) {
        log.write("The paste keystroke reaches X11 windows only");
    }
    return services;
}

FocusedProcess focusedProcessFrom(CompositorWindows& windows) {
    return [&windows]() -> std::optional<int> {
        const auto answer = windows.scene();
        const auto* scene = std::get_if<CompositorScene>(&answer);
        if (scene == nullptr) {
            return std::nullopt;
        }
        for (const auto& window : scene->windows) {
            if (window.active && window.pid > 0) {
                return window.pid;
            }
        }
        return std::nullopt;
    };
}

std::filesystem::path remoteDesktopTokenPath() {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state != nullptr && state[0] == '/') {
        return std::filesystem::path(state) / "velquin" / "remote-desktop-token";
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return std::filesystem::path(home) / ".local" / "state" / "velquin" /
               "remote-desktop-token";
    }
    return {};
}

} // namespace velquin
