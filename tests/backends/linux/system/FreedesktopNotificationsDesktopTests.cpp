#include "EventPump.h"
#include "TestDesktop.h"
#include "backends/linux/system/FreedesktopNotifications.h"
#include "backends/sim/SimLog.h"
#include "support/TemporaryDirectory.h"

#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <gtest/gtest.h>
#include <memory>

namespace velquin {
namespace {

using namespace std::chrono_literals;

constexpr auto serviceName = "org.freedesktop.Notifications";
constexpr auto objectPath = "/org/freedesktop/Notifications";

// A notification server as desktops run one, on its own connection to the bus: keeps each
// Notify call it receives and answers it, unless told to stay silent.
class NotificationServer final : public QDBusVirtualObject {
public:
    NotificationServer(const std::string& busAddress, bool answers)
        : bus_(QDBusConnection::connectToBus(QString::fromStdString(busAddress),
                                             QStringLiteral("notification-server")))
        , answers_(answers) {
        bus_.registerVirtualObject(QString::fromLatin1(objectPath), this);
        registered_ = bus_.registerService(QString::fromLatin1(serviceName));
    }
    ~NotificationServer() override {
        bus_.unregisterService(QString::fromLatin1(serviceName));
        bus_.unregisterObject(QString::fromLatin1(objectPath));
        QDBusConnection::disconnectFromBus(QStringLiteral("notification-server"));
    }
    NotificationServer(const NotificationServer&) = delete;
    NotificationServer& operator=(const NotificationServer&) = delete;

    bool registered() const { return registered_; }
    const std::vector<QDBusMessage>& calls() const { return calls_; }

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.member() != QStringLiteral("Notify")) {
            return false;
        }
        calls_.push_back(message);
        if (answers_) {
            connection.send(message.createReply(QVariant::fromValue(quint32{7})));
        }
        return true;
    }

private:
    QDBusConnection bus_;
    bool answers_;
    bool registered_ = false;
    std::vector<QDBusMessage> calls_;
};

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
    NotificationServer server(bus_.address(), true);
    ASSERT_TRUE(server.registered());
    FreedesktopNotifications notifications(log_, velquinConnection());

    notifications.deliver({u"Velquin cannot use its settings", u"Settings file a<b>&c.json"});
    ASSERT_TRUE(pumpUntil([&] { return !server.calls().empty(); }, 15s));
    settle();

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
        std::unique_ptr<NotificationServer> server;
        if (c.serverAnswers) {
            server = std::make_unique<NotificationServer>(bus_.address(), *c.serverAnswers);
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

        notifications.deliver({u"Velquin's typing panel has no shortcut", u"Record one."});
        EXPECT_TRUE(pumpUntil([&] { return !log.lines().empty(); }, 15s));
        settle();
        ASSERT_EQ(log.lines().size(), 1U);
        EXPECT_NE(log.lines().at(0).find("Notification not shown"), std::string::npos);
        EXPECT_NE(log.lines().at(0).find("Velquin's typing panel has no shortcut"),
                  std::string::npos);
        QDBusConnection::disconnectFromBus(QStringLiteral("velquin"));
    }
}

} // namespace
} // namespace velquin
