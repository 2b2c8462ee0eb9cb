#include "EventPump.h"
#include "FakeNotificationServer.h"
#include "TestDesktop.h"
#include "backends/linux/system/FreedesktopNotifications.h"
#include "backends/sim/SimLog.h"
#include "support/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <memory>

namespace velquin {
namespace {

using namespace std::chrono_literals;

class FreedesktopNotificationsTest : public testing::Test {
protected:
    static void SetUpTestSuite() { display_ = std::make_unique<TestDisplay>(); }
    static void TearDownTestSuite() { display_.reset(); }
    void SetUp() override { ensureQtApplication(); }
    void TearDown() override { QDBusConnection::disconnectFromBus(QStringLiteral("velquin")); }

    QDBusConnection velquinConnection() const {
        return QDBusConnection::connectToBus(QString::fromStdString(bus_.address()),
                                             QStringLiteral("velquin"));
    }
    // Long enough for an answer that is on its way to arrive.
    static void settle() {
        pumpUntil([] { return false; }, 300ms);
    }

    static std::unique_ptr<TestDisplay> display_;
    TestSessionBus bus_{*display_};
    SimLog log_;
};

std::unique_ptr<TestDisplay> FreedesktopNotificationsTest::display_;

TEST_F(FreedesktopNotificationsTest, TheServerGetsTheTitleAndTheMessageFromVelquin) {
    FakeNotificationServer server(bus_.address(), true);
    ASSERT_TRUE(server.registered());
    FreedesktopNotifications notifications(log_, velquinConnection());

    int notShown = 0;
    notifications.deliver({u"Velquin cannot use its settings", u"Settings file a<b>&c.json"},
                          [&] { ++notShown; });
    ASSERT_TRUE(pumpUntil([&] { return !server.calls().empty(); }, 15s));
    settle();
    EXPECT_EQ(notShown, 0);

    ASSERT_EQ(server.calls().size(), 1U);
    const auto arguments = server.calls().at(0).arguments();
    ASSERT_EQ(arguments.size(), 8);
    EXPECT_EQ(arguments.at(0).toString(), "Velquin");
    EXPECT_EQ(arguments.at(1).toUInt(), 0U);
    EXPECT_EQ(arguments.at(3).toString(), "Velquin cannot use its settings");
    // Servers may read the body as markup.
    EXPECT_EQ(arguments.at(4).toString(), "Settings file a&lt;b&gt;&amp;c.json");
    EXPECT_TRUE(arguments.at(5).toStringList().isEmpty());
    EXPECT_EQ(arguments.at(7).toInt(), -1);
    EXPECT_TRUE(log_.lines().empty());
}

// What was not shown is said once: in the log, and to the caller who would show it elsewhere.
TEST_F(FreedesktopNotificationsTest, WhenNoServerAnswersDeliveringReturnsAndALineIsLogged) {
    struct Case {
        const char* name;
        std::optional<bool> serverAnswers;
        bool busConnected;
    };
    const Case cases[] = {
        {"no server on the bus", std::nullopt, true},
        {"a server that never answers", false, true},
        {"no session bus", std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SimLog log;
        std::unique_ptr<FakeNotificationServer> server;
        if (c.serverAnswers) {
            server = std::make_unique<FakeNotificationServer>(bus_.address(), *c.serverAnswers);
            ASSERT_TRUE(server->registered());
        }
        const TemporaryDirectory nowhere;
        const auto connection =
            c.busConnected
                ? velquinConnection()
                : QDBusConnection::connectToBus(
                      QString::fromStdString("unix:path=" + (nowhere.path() / "bus").string()),
                      QStringLiteral("velquin"));
        FreedesktopNotifications notifications(log, connection, 500ms);

        int notShown = 0;
        notifications.deliver({u"Velquin's typing panel has no shortcut", u"Record one."},
                              [&] { ++notShown; });
        EXPECT_EQ(notShown, 0) << "not from inside the call";
        EXPECT_TRUE(pumpUntil([&] { return !log.lines().empty() && notShown > 0; }, 15s));
        settle();
        EXPECT_EQ(notShown, 1);
        ASSERT_EQ(log.lines().size(), 1U);
        EXPECT_NE(log.lines().at(0).find("Notification not shown"), std::string::npos);
        EXPECT_NE(log.lines().at(0).find("Velquin's typing panel has no shortcut"),
                  std::string::npos);
        QDBusConnection::disconnectFromBus(QStringLiteral("velquin"));
    }
}

} // namespace
} // namespace velquin
