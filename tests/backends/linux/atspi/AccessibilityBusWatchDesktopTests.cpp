#include "EventPump.h"
#include "TestDesktop.h"
#include "backends/linux/atspi/AccessibilityBusWatch.h"

#include <QDBusConnection>
#include <QEventLoop>
#include <QTimer>
#include <cstdlib>
#include <gtest/gtest.h>

namespace velquin {
namespace {

using namespace std::chrono_literals;

// The news of a new bus owner comes while a capture waits in a nested event loop, with elements
// of the old bus in hand: it is kept for when control is back in the application's own loop.
TEST(AccessibilityBusWatchTest, ANewOwnerIsToldOnceAndNotWhileANestedLoopRuns) {
    TestDisplay display;
    TestSessionBus bus(display);
    setenv("DBUS_SESSION_BUS_ADDRESS", bus.address().c_str(), 1);
    ensureQtApplication();
    const auto watch = AccessibilityBusWatch::onSessionBus();
    ASSERT_TRUE(watch);
    pumpUntil([] { return false; }, 100ms);
    EXPECT_FALSE(watch->takeNewOwner()) << "no owner has come yet";

    // A witness of the same notice, to know when it has arrived.
    auto launcher = QDBusConnection::connectToBus(QString::fromStdString(bus.address()), "owner");
    QDBusServiceWatcher witness(QStringLiteral("org.a11y.Bus"), QDBusConnection::sessionBus(),
                                QDBusServiceWatcher::WatchForRegistration);
    bool arrived = false;
    QObject::connect(&witness, &QDBusServiceWatcher::serviceRegistered, [&] { arrived = true; });

    std::vector<bool> toldDuringTheWait;
    std::vector<bool> toldAfterIt;
    QEventLoop application;
    QTimer::singleShot(0, &application, [&] {
        QEventLoop wait;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, &wait, [&] {
            toldDuringTheWait.push_back(watch->takeNewOwner());
            if (arrived) {
                wait.quit();
            }
        });
        look.start(10);
        QTimer::singleShot(10000, &wait, &QEventLoop::quit);
        ASSERT_TRUE(launcher.registerService(QStringLiteral("org.a11y.Bus")));
        wait.exec();
        toldAfterIt = {watch->takeNewOwner(), watch->takeNewOwner()};
        application.quit();
    });
    application.exec();

    ASSERT_TRUE(arrived);
    EXPECT_EQ(std::count(toldDuringTheWait.begin(), toldDuringTheWait.end(), true), 0);
    EXPECT_EQ(toldAfterIt, (std::vector<bool>{true, false}));
    QDBusConnection::disconnectFromBus("owner");
}

} // namespace
} // namespace velquin
