// Prints how long the left Control key takes from the compositor to Velquin's flags-changed
// handler over the accessibility bus, in the Wayland session it runs in, for the application
// that has the keyboard focus: the keys go in through KWin's fake input (the tests' client,
// which answers "ok" once KWin has taken each) or, given "gnome", the GNOME test session's input
// service (mutter's RemoteDesktop); the handler is the one the gesture detector gets. Figures
// only.
// Usage: velquin_atspi_key_latency_figures FAKE_INPUT|gnome [PRESSES]

#include "backends/linux/atspi/AtspiKeyEvents.h"
#include "backends/linux/atspi/MergedKeyEvents.h"
#include "platform/services/StderrLog.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

using namespace velquin;

namespace {

std::chrono::milliseconds steadyNow() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

double percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    return values[index];
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "Usage: %s FAKE_INPUT [PRESSES]\n", argv[0]);
        return 2;
    }
    const int presses = argc > 2 ? std::max(1, std::atoi(argv[2])) : 40;
    StderrLog log;
    AtspiKeyEvents busKeys(log);
    MergedKeyEvents keys(log, {&busKeys}, "", steadyNow);

    using Clock = std::chrono::steady_clock;
    Clock::time_point sentAt;
    std::vector<double> latencies;
    int missed = 0;
    bool waiting = false;
    const auto monitor = keys.addGlobalMonitorForFlagsChanged([&](const FlagsChangedEvent& event) {
        if (waiting && event.keyCode == KeyCode::LeftControl &&
            (event.modifierFlags & ModifierFlags::Control) != 0) {
            waiting = false;
            latencies.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - sentAt).count());
        }
    });
    if (!monitor) {
        std::fprintf(stderr, "cannot listen to keys over the accessibility bus\n");
        return 1;
    }
    QProcess input;
    std::function<void(bool)> sendControl;
    if (std::string(argv[1]) == "gnome") {
        const char* service = std::getenv("GNOME_SESSION_INPUT");
        const auto name = QString::fromLocal8Bit(service == nullptr ? "" : service);
        sendControl = [name](bool pressed) {
            auto call = QDBusMessage::createMethodCall(
                name, QStringLiteral("/org/velquin/TestInput"),
                QStringLiteral("org.velquin.TestInput"), QStringLiteral("Key"));
            call << 0xffe3U << pressed; // Control_L
            QDBusConnection::sessionBus().asyncCall(call);
        };
    } else {
        input.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        input.start(QString::fromLocal8Bit(argv[1]), {});
        if (!input.waitForStarted(5000) || !input.waitForReadyRead(5000)) {
            std::fprintf(stderr, "the fake input client did not start\n");
            return 1;
        }
        input.readAll();
        sendControl = [&input](bool pressed) {
            input.write(pressed ? "down Control_L\n" : "up Control_L\n");
        };
    }

    int sent = 0;
    QTimer press;
    press.setInterval(250);
    QObject::connect(&press, &QTimer::timeout, [&] {
        if (waiting) {
            ++missed;
        }
        if (sent == presses) {
            press.stop();
            if (input.state() != QProcess::NotRunning) {
                input.closeWriteChannel();
            }
            application.quit();
            return;
        }
        ++sent;
        waiting = true;
        sentAt = Clock::now();
        sendControl(true);
        // Released well before the next press: a hold, not a double tap.
        QTimer::singleShot(100, [&sendControl] { sendControl(false); });
    });
    // The editor's first key events may wait for its accessibility set-up.
    QTimer::singleShot(1000, [&press] { press.start(); });
    application.exec();
    if (input.state() != QProcess::NotRunning) {
        input.waitForFinished(5000);
    }

    std::printf("presses %d, heard %zu, missed %d\n", sent, latencies.size(), missed);
    if (!latencies.empty()) {
        std::printf("press to handler, ms: median %.2f, p90 %.2f, longest %.2f\n",
                    percentile(latencies, 0.5), percentile(latencies, 0.9),
                    *std::max_element(latencies.begin(), latencies.end()));
    }
    return 0;
}
