// velquin-clipboard-keeper LIFETIME_SECONDS [wayland]: offers on the CLIPBOARD (with
// "wayland": on the Wayland clipboard, through the compositor's data control) the formats that
// velquin, exiting, sends on standard input, byte for byte, until another program takes the
// clipboard or the lifetime ends. Answers "ready" on standard input (a socket) once it owns the
// CLIPBOARD, or why not, then closes it.
#include "backends/linux/system/BoundedDescriptorIo.h"
#include "backends/linux/system/ClipboardKeeperMessage.h"
#include "backends/linux/wayland/WaylandClipboardHandover.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <string>
#include <unistd.h>

using namespace velquin;

namespace {

// Far beyond any clipboard worth keeping: a damaged or hostile sender is cut off.
constexpr qsizetype messageLimit = qsizetype{512} * 1024 * 1024;
constexpr int messageWaitMilliseconds = 5000;

void answer(const char* line) {
    writeAllBefore(STDIN_FILENO, QByteArray(line) + '\n', QDeadlineTimer(1000));
    // Nothing of velquin's stays open: its end of the socket sees the close at once.
    const int nothing = open("/dev/null", O_RDONLY);
    dup2(nothing, STDIN_FILENO);
    close(nothing);
}

constexpr std::chrono::seconds longestLifetime = std::chrono::hours(24);

std::chrono::seconds lifetimeOf(const char* argument) {
    try {
        return std::clamp(std::chrono::seconds(std::stoll(argument)), std::chrono::seconds(1),
                          longestLifetime);
    } catch (const std::exception&) {
        return longestLifetime;
    }
}

int keepWaylandClipboard(int argc, char** argv, const QMimeData& contents,
                         std::chrono::seconds lifetime) {
    QCoreApplication application(argc, argv);
    std::string whyNot;
    const auto keeping = WaylandClipboardKeeping::offer(contents, whyNot);
    if (!keeping) {
        answer(("the Wayland clipboard could not be taken: " + whyNot).c_str());
        return 1;
    }
    answer("ready");
    keeping->onLost([] { QCoreApplication::quit(); });
    QTimer::singleShot(lifetime, &application, &QCoreApplication::quit);
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    const auto lifetime = lifetimeOf(argc > 1 ? argv[1] : "");
    const auto message =
        readToEndBefore(STDIN_FILENO, messageLimit, QDeadlineTimer(messageWaitMilliseconds));
    auto contents = message ? decodeKeeperMessage(*message) : nullptr;
    if (!contents) {
        answer("no whole message came");
        return 1;
    }
    // No session manager may wait for this process at logout.
    qunsetenv("SESSION_MANAGER");
    if (argc > 2 && std::string(argv[2]) == "wayland") {
        return keepWaylandClipboard(argc, argv, *contents, lifetime);
    }
    // The display is X11's.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication application(argc, argv);
    auto* clipboard = QGuiApplication::clipboard();
    clipboard->setMimeData(contents.release(), QClipboard::Clipboard);
    if (!clipboard->ownsClipboard()) {
        answer("the CLIPBOARD could not be taken");
        return 1;
    }
    answer("ready");
    QObject::connect(clipboard, &QClipboard::changed, &application,
                     [clipboard](QClipboard::Mode mode) {
                         if (mode == QClipboard::Clipboard && !clipboard->ownsClipboard()) {
                             QCoreApplication::quit();
                         }
                     });
    QTimer::singleShot(lifetime, &application, &QCoreApplication::quit);
    return QGuiApplication::exec();
}
