#include "backends/linux/qt/ClipboardHandover.h"

#include "backends/linux/qt/ClipboardFormats.h"
#include "backends/linux/system/BoundedDescriptorIo.h"
#include "backends/linux/system/ClipboardKeeperMessage.h"
#include "backends/linux/x11/X11Windows.h"
#include "backends/linux/x11/XcbReply.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QtGui/qguiapplication_platform.h>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace velquin {
namespace {

// Handing over must not hold up quitting for long, yet a few megabytes of image must get
// through a machine that is busy.
constexpr int transferLimitMilliseconds = 5000;

// Through xcb: Xlib requests on Qt's display, whose events Qt's own thread reads, can make
// Xlib lose count of its requests and abort the process.
bool clipboardManagerRuns() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) {
        return false;
    }
    const xcb_atom_t manager = internAtom(connection, "CLIPBOARD_MANAGER");
    if (manager == XCB_ATOM_NONE) {
        return false;
    }
    const XcbReply<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, manager), nullptr));
    return owner && owner->owner != XCB_NONE;
}

// The formats this process offers on the CLIPBOARD that another process can offer again.
std::unique_ptr<QMimeData> transferableContents(const QMimeData& owned) {
    auto contents = std::make_unique<QMimeData>();
    for (const auto& format : owned.formats()) {
        if (isTransferableFormat(format.toStdString())) {
            contents->setData(format, owned.data(format));
        }
    }
    return contents;
}

class Descriptor {
public:
    explicit Descriptor(int descriptor = -1)
        : descriptor_(descriptor) {}
    ~Descriptor() {
        if (descriptor_ >= 0) {
            close(descriptor_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return descriptor_; }

private:
    int descriptor_;
};

// Starts the keeper in a session of its own, its standard input the socket `channel`, its
// other standard streams /dev/null, no other descriptor of this process inherited, and every
// signal back to its default: it outlives this process and holds nothing of its session.
pid_t spawnKeeper(const ClipboardKeeper& keeper, int channel) {
    std::string executable = keeper.executable.string();
    std::string lifetime = std::to_string(keeper.lifetime.count());
    std::string clipboard =
        keeper.clipboard == ClipboardKeeper::Clipboard::wayland ? "wayland" : "";
    char* argv[] = {executable.data(), lifetime.data(),
                    clipboard.empty() ? nullptr : clipboard.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, channel, STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    posix_spawn_file_actions_addchdir_np(&actions, "/");

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t signalSet;
    sigemptyset(&signalSet);
    posix_spawnattr_setsigmask(&attributes, &signalSet);
    sigfillset(&signalSet);
    posix_spawnattr_setsigdefault(&attributes, &signalSet);
    posix_spawnattr_setflags(
        &attributes,
        static_cast<short>(POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF));
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, executable.c_str(), &actions, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? pid : -1;
}

} // namespace

ClipboardHandover handOverClipboardBeforeExit(Log& log, const ClipboardKeeper& keeper) {
    auto* clipboard = QGuiApplication::clipboard();
    const QMimeData* owned = clipboard->mimeData(QClipboard::Clipboard);
    if (!clipboard->ownsClipboard() || owned == nullptr) {
        return {};
    }
    if (clipboardManagerRuns()) {
        log.write("The clipboard goes to the clipboard manager at exit");
        return {ClipboardHandover::Outcome::ClipboardManager};
    }
    return handContentsToKeeper(log, keeper, *transferableContents(*owned));
}

ClipboardHandover handContentsToKeeper(Log& log, const ClipboardKeeper& keeper,
                                       const QMimeData& contents) {
    const ClipboardHandover lost{ClipboardHandover::Outcome::Lost};
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        log.write("The clipboard empties at exit: no channel to its keeper");
        return lost;
    }
    const Descriptor ours(ends[0]);
    const pid_t pid = [&] {
        const Descriptor theirs(ends[1]);
        return spawnKeeper(keeper, theirs.get());
    }();
    if (pid < 0) {
        log.write("The clipboard empties at exit: " + keeper.executable.string() +
                  " cannot be started");
        return lost;
    }
    const QDeadlineTimer deadline(transferLimitMilliseconds);
    const bool sent = writeAllBefore(ours.get(), encodeKeeperMessage(contents), deadline);
    shutdown(ours.get(), SHUT_WR);
    const auto answer = sent ? readLineBefore(ours.get(), deadline) : std::nullopt;
    if (answer != "ready") {
        // A keeper that did not take the CLIPBOARD in time must not take it later.
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        log.write("The clipboard empties at exit: its keeper did not take it (" +
                  (answer ? answer->toStdString() : std::string("no answer")) + ")");
        return lost;
    }
    log.write("The clipboard stays offered after exit by its keeper, process " +
              std::to_string(pid));
    return {ClipboardHandover::Outcome::Keeper, pid};
}

} // namespace velquin
