// The smallest Qt 6 tray program, measured next to velquin by bench/desktop-figures.sh: a tray
// icon with a one-item menu and one 5 s timer. SIGUSR1 shows a frameless label at the pointer and
// SIGUSR2 hides it, standing in for the popover.
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QSocketNotifier>
#include <QSystemTrayIcon>
#include <QTimer>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalPipe[2];

void forwardSignal(int number) {
    const char byte = static_cast<char>(number);
    [[maybe_unused]] const auto written = write(signalPipe[1], &byte, 1);
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    QPixmap image(22, 22);
    image.fill(Qt::darkCyan);
    QSystemTrayIcon tray{QIcon(image)};
    QMenu menu;
    menu.addAction("Quit", &application, &QApplication::quit);
    tray.setContextMenu(&menu);
    tray.show();

    QTimer timer;
    timer.start(5000);

    QLabel popup("Reference popup");
    popup.setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                         Qt::WindowDoesNotAcceptFocus);
    popup.setAttribute(Qt::WA_ShowWithoutActivating);

    if (socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) {
        return 1;
    }
    QSocketNotifier notifier(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, [&popup] {
        char byte = 0;
        if (read(signalPipe[0], &byte, 1) != 1) {
            return;
        }
        if (byte == SIGUSR1) {
            popup.move(QCursor::pos() + QPoint(50, 0));
            popup.show();
        } else {
            popup.hide();
        }
    });
    std::signal(SIGUSR1, forwardSignal);
    std::signal(SIGUSR2, forwardSignal);
    return QApplication::exec();
}
