// Prints what one request for the compositor's scene costs, in the session this runs in:
//   velquin_compositor_windows_figures [requests] [seconds idle before the last]
#include "backends/linux/wayland/CompositorChoice.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace velquin;

namespace {

void printScene(const CompositorScene& scene) {
    if (scene.pointer) {
        std::printf("pointer %.0f,%.0f\n", scene.pointer->x, scene.pointer->y);
    } else {
        std::printf("pointer: cannot\n");
    }
    for (const auto& window : scene.windows) {
        std::printf("pid %d frame %.0f,%.0f %.0fx%.0f buffer %.0f,%.0f %.0fx%.0f%s%s\n", window.pid,
                    window.frame.origin.x, window.frame.origin.y, window.frame.size.width,
                    window.frame.size.height, window.buffer.origin.x, window.buffer.origin.y,
                    window.buffer.size.width, window.buffer.size.height,
                    window.active ? " active" : "", window.xwayland ? " x11" : "");
    }
}

double percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    return values[at];
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const int requests = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    // A source kept up by the compositor (KWin's pending call) must still answer after a while.
    const int idleSeconds = argc > 2 ? std::max(0, std::atoi(argv[2])) : 0;
    const auto started = std::chrono::steady_clock::now();
    auto source = compositorWindowsForSession(QDBusConnection::sessionBus());
    if (!source) {
        std::printf("no compositor whose windows can be read\n");
        return 1;
    }
    const std::chrono::duration<double, std::milli> setUp =
        std::chrono::steady_clock::now() - started;
    std::printf("%.*s: set up in %.2f ms\n", static_cast<int>(source->name().size()),
                source->name().data(), setUp.count());
    int status = 0;
    // Run from the event loop, as Velquin asks: the KWin script's calls arrive through it.
    QTimer::singleShot(0, [&] {
        std::vector<double> costs;
        int failures = 0;
        for (int i = 0; i < requests; ++i) {
            const auto before = std::chrono::steady_clock::now();
            const CompositorAnswer answer = source->scene();
            const std::chrono::duration<double, std::milli> cost =
                std::chrono::steady_clock::now() - before;
            if (const auto* scene = std::get_if<CompositorScene>(&answer)) {
                costs.push_back(cost.count());
                if (i == 0) {
                    printScene(*scene);
                }
            } else {
                ++failures;
                if (failures == 1) {
                    const auto text = describe(std::get<CompositorFailure>(answer));
                    std::printf("request %d: %.*s\n", i + 1, static_cast<int>(text.size()),
                                text.data());
                }
            }
        }
        if (idleSeconds > 0) {
            QEventLoop idle;
            QTimer::singleShot(std::chrono::seconds(idleSeconds), &idle, &QEventLoop::quit);
            idle.exec();
            const auto before = std::chrono::steady_clock::now();
            const CompositorAnswer answer = source->scene();
            const std::chrono::duration<double, std::milli> cost =
                std::chrono::steady_clock::now() - before;
            std::printf("after %d s idle: %s in %.2f ms\n", idleSeconds,
                        std::holds_alternative<CompositorScene>(answer) ? "a scene" : "no scene",
                        cost.count());
            status = std::holds_alternative<CompositorScene>(answer) ? 0 : 1;
        }
        if (costs.empty()) {
            status = 1;
        } else {
            std::printf("%zu scenes, %d failures: first %.2f ms, median %.2f ms, p90 %.2f ms, "
                        "max %.2f ms\n",
                        costs.size(), failures, costs.front(), percentile(costs, 0.5),
                        percentile(costs, 0.9), percentile(costs, 1.0));
        }
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    return status;
}
