// velquin_clipboard_quitter FD KEEPER: quits as velquin does, having put back what another
// program offered on the CLIPBOARD, so that it owns the CLIPBOARD. Says "owned PID" on FD once
// it owns it; on SIGTERM ends its event loop, hands the CLIPBOARD over with KEEPER (lifetime
// 60 s) and says how on FD ("keeper PID", "manager", "not-owned" or "lost"), then exits
// normally, its QGuiApplication ending as velquin's does.
#include "backends/linux/qt/ClipboardHandover.h"
#include "backends/linux/qt/QtPasteboard.h"
#include "platform/services/StderrLog.h"

#include <QGuiApplication>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

using namespace velquin;

namespace {

volatile std::sig_atomic_t quitAsked = 0;

void askToQuit(int) {
    quitAsked = 1;
}

std::string outcomeLine(const ClipboardHandover& handover) {
    switch (handover.outcome) {
    case ClipboardHandover::Outcome::NotOwned:
        return "not-owned";
    case ClipboardHandover::Outcome::ClipboardManager:
        return "manager";
    case ClipboardHandover::Outcome::Keeper:
        return "keeper " + std::to_string(handover.keeper);
    case ClipboardHandover::Outcome::Lost:
        break;
    }
    return "lost";
}

bool restoreWhatIsOffered(QtPasteboard& pasteboard) {
    PasteboardItem item;
    for (const auto& type : pasteboard.types(0)) {
        if (auto data = pasteboard.dataForType(0, type)) {
            item.setData(type, std::move(*data));
        }
    }
    pasteboard.clearContents();
    return !item.entries.empty() && pasteboard.writeObjects({item});
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        return 2;
    }
    std::signal(SIGTERM, askToQuit);
    QGuiApplication application(argc, argv);
    FILE* report = fdopen(std::atoi(argv[1]), "w");
    StderrLog log;
    const auto pasteboard = QtPasteboard::open(log);
    if (report == nullptr || pasteboard == nullptr || !restoreWhatIsOffered(*pasteboard)) {
        return 1;
    }
    std::fprintf(report, "owned %d\n", static_cast<int>(getpid()));
    std::fflush(report);

    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [] {
        if (quitAsked != 0) {
            QCoreApplication::quit();
        }
    });
    poll.start(10);
    QGuiApplication::exec();
    const auto handover = handOverClipboardBeforeExit(log, {argv[2], std::chrono::seconds(60)});
    std::fprintf(report, "%s\n", outcomeLine(handover).c_str());
    std::fclose(report);
    return 0;
}
