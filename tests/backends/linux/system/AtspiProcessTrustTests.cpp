#include "ChildProcess.h"
#include "EventPump.h"
#include "TestDesktop.h"
#include "backends/linux/system/AtspiProcessTrust.h"
#include "backends/sim/SimLog.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <vector>

namespace velquin {
namespace {

class AtspiProcessTrustTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { display_ = std::make_unique<TestDisplay>(); }
    static void TearDownTestSuite() { display_.reset(); }
    void SetUp() override { ensureQtApplication(); }

    static QDBusConnection connectTo(const TestSessionBus& bus) {
        return QDBusConnection::connectToBus(QString::fromStdString(bus.address()),
                                             QString::fromStdString(bus.address()));
    }

    // What another program (the desktop's settings) does to turn accessibility off.
    static void setEnabled(QDBusConnection& bus, bool enabled) {
        auto set = QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus",
                                                  "org.freedesktop.DBus.Properties", "Set");
        set << "org.a11y.Status"
            << "IsEnabled" << QVariant::fromValue(QDBusVariant(enabled));
        ASSERT_EQ(bus.call(set).type(), QDBusMessage::ReplyMessage);
    }

    // The bus's news reach the check through the event loop, as they do between two checks.
    static bool becomes(AtspiProcessTrust& trust, bool trusted) {
        return pumpUntil([&] { return trust.isProcessTrusted() == trusted; },
                         std::chrono::seconds(10));
    }

    static std::unique_ptr<TestDisplay> display_;
    SimLog log_;
};

std::unique_ptr<TestDisplay> AtspiProcessTrustTest::display_;

// The method calls that reach the accessibility bus launcher, as dbus-monitor sees them.
class LauncherCalls {
public:
    LauncherCalls(const TestSessionBus& sessionBus, QDBusConnection bus)
        : bus_(std::move(bus))
        , monitor_({"bash", "-c",
                    "exec dbus-monitor --address '" + sessionBus.address() +
                        "' --profile \"type='method_call',destination='org.a11y.Bus'\" >&{fd}"},
                   {}, std::chrono::seconds(60)) {}

    // Whether the monitor is watching: one of a few probes reached it.
    bool attach() {
        for (int probe = 0; probe < 20; ++probe) {
            call("GetMachineId");
            if (readUntil("GetMachineId", std::chrono::milliseconds(500))) {
                return true;
            }
        }
        return false;
    }

    // The members of the calls since attach() or the previous mark, other than probes; empty
    // with a failure when the mark never showed.
    std::vector<std::string> untilMark() {
        call("Ping");
        seen_.clear();
        if (!readUntil("Ping", std::chrono::seconds(5))) {
            ADD_FAILURE() << "dbus-monitor did not see the mark";
        }
        return seen_;
    }

private:
    void call(const char* member) {
        bus_.call(QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus",
                                                 "org.freedesktop.DBus.Peer", member));
    }

    bool readUntil(const std::string& member, std::chrono::milliseconds wait) {
        while (const auto line = monitor_.readLine(wait)) {
            // "mc", time, serial, sender, destination, path, interface, member
            std::istringstream fields(*line);
            std::string type, field;
            fields >> type;
            for (int skipped = 0; skipped < 6 && fields >> field; ++skipped) {
            }
            if (type != "mc" || !(fields >> field)) {
                continue;
            }
            if (field == member) {
                return true;
            }
            if (field != "GetMachineId") {
                seen_.push_back(field);
            }
        }
        return false;
    }

    QDBusConnection bus_;
    ChildProcess monitor_;
    std::vector<std::string> seen_;
};

TEST_F(AtspiProcessTrustTest, FollowsIsEnabledAndThePromptTurnsItOn) {
    TestSessionBus sessionBus(*display_);
    ASSERT_TRUE(sessionBus.startAccessibilityBus(false));
    auto bus = connectTo(sessionBus);
    AtspiProcessTrust trust(log_, bus, SessionKind::x11, {display_->name()});

    EXPECT_FALSE(trust.isProcessTrusted());
    EXPECT_FALSE(trust.isProcessTrusted());
    EXPECT_NE(trust.untrustedReason().find("turned off"), std::string::npos);
    trust.isProcessTrustedPromptingUser();
    EXPECT_TRUE(becomes(trust, true));
    EXPECT_TRUE(trust.untrustedReason().empty());

    setEnabled(bus, false);
    EXPECT_TRUE(becomes(trust, false));
    // One line for each time trust was lost, however many checks found it so.
    EXPECT_EQ(log_.lines().size(), 2u);
}

TEST_F(AtspiProcessTrustTest, NoAccessibilityBusIsUntrustedAndTheRoutineCheckStartsNothing) {
    TestSessionBus sessionBus(*display_);
    auto bus = connectTo(sessionBus);
    AtspiProcessTrust trust(log_, bus, SessionKind::x11, {display_->name()});
    EXPECT_FALSE(trust.isProcessTrusted());
    EXPECT_NE(trust.untrustedReason().find("does not answer"), std::string::npos);
    EXPECT_FALSE(bus.interface()->isServiceRegistered("org.a11y.Bus").value());
}

// The bus launcher restarted (after a crash, or by the desktop): the next check finds it, with
// no restart of Velquin.
TEST_F(AtspiProcessTrustTest, ABusLauncherThatComesBackIsTrustedAgain) {
    TestSessionBus sessionBus(*display_);
    ASSERT_TRUE(sessionBus.startAccessibilityBus(true));
    auto bus = connectTo(sessionBus);
    AtspiProcessTrust trust(log_, bus, SessionKind::x11, {display_->name()});
    ASSERT_TRUE(trust.isProcessTrusted());

    sessionBus.stopAccessibilityBus();
    EXPECT_TRUE(becomes(trust, false));
    EXPECT_NE(trust.untrustedReason().find("does not answer"), std::string::npos);

    ASSERT_TRUE(sessionBus.startAccessibilityBus(true));
    EXPECT_TRUE(becomes(trust, true));
    EXPECT_TRUE(trust.untrustedReason().empty());
}

// The launcher's object, answering that accessibility is enabled.
class EnabledStatusObject final : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.member() != "Get") {
            return false;
        }
        connection.send(message.createReply(QVariant::fromValue(QDBusVariant(true))));
        return true;
    }
};

// A launcher that owns its name but fails to answer (here: its object is not there yet) is
// asked again, and is believed once it answers.
TEST_F(AtspiProcessTrustTest, ALauncherThatFailedToAnswerIsAskedAgain) {
    TestSessionBus sessionBus(*display_);
    auto launcher = QDBusConnection::connectToBus(QString::fromStdString(sessionBus.address()),
                                                  "failing-launcher");
    ASSERT_TRUE(launcher.registerService("org.a11y.Bus"));
    auto bus = connectTo(sessionBus);
    AtspiProcessTrust trust(log_, bus, SessionKind::x11, {display_->name()});
    EXPECT_FALSE(trust.isProcessTrusted());
    EXPECT_NE(trust.untrustedReason().find("does not answer"), std::string::npos);

    EnabledStatusObject status;
    ASSERT_TRUE(launcher.registerVirtualObject("/org/a11y/bus", &status));
    EXPECT_TRUE(becomes(trust, true));
    launcher.unregisterObject("/org/a11y/bus");
    QDBusConnection::disconnectFromBus("failing-launcher");
}

// Checks answer from what the launcher last said, and what it says when its setting changes
// reaches the next check, with no call made for any check.
TEST_F(AtspiProcessTrustTest, ChecksCallNothingAndStillSeeEachChange) {
    TestSessionBus sessionBus(*display_);
    ASSERT_TRUE(sessionBus.startAccessibilityBus(true));
    auto bus = connectTo(sessionBus);
    AtspiProcessTrust trust(log_, bus, SessionKind::x11, {display_->name()});
    ASSERT_TRUE(trust.isProcessTrusted());

    LauncherCalls calls(sessionBus, bus);
    ASSERT_TRUE(calls.attach());
    for (int check = 0; check < 20; ++check) {
        EXPECT_TRUE(trust.isProcessTrusted());
        pumpUntil([] { return false; }, std::chrono::milliseconds(5));
    }
    EXPECT_EQ(calls.untilMark(), std::vector<std::string>{});

    setEnabled(bus, false);
    EXPECT_TRUE(becomes(trust, false));
    setEnabled(bus, true);
    EXPECT_TRUE(becomes(trust, true));
    EXPECT_EQ(calls.untilMark(), (std::vector<std::string>{"Set", "Set"}));
}

TEST_F(AtspiProcessTrustTest, X11SessionsWithoutAReachableDisplayAreNeverTrusted) {
    TestSessionBus sessionBus(*display_);
    ASSERT_TRUE(sessionBus.startAccessibilityBus(true));
    struct Case {
        SessionDisplays displays;
        const char* reason;
    };
    const Case cases[] = {
        {{""}, "DISPLAY is not set"},
        {{"not a display"}, "cannot be reached"},
    };
    for (const auto& c : cases) {
        SimLog log;
        AtspiProcessTrust trust(log, connectTo(sessionBus), SessionKind::x11, c.displays);
        EXPECT_FALSE(trust.isProcessTrusted()) << c.reason;
        EXPECT_FALSE(trust.isProcessTrustedPromptingUser()) << c.reason;
        ASSERT_EQ(log.lines().size(), 1u) << c.reason;
        EXPECT_NE(log.lines()[0].find(c.reason), std::string::npos) << log.lines()[0];
    }
}

// A Wayland session hears keys and reads text over the accessibility bus alone: trusted
// without X11 as soon as the bus is on, and not while it is off.
TEST_F(AtspiProcessTrustTest, WaylandSessionsNeedOnlyTheAccessibilityBus) {
    for (const auto kind : {SessionKind::waylandOnly, SessionKind::waylandWithXWayland}) {
        TestSessionBus sessionBus(*display_);
        ASSERT_TRUE(sessionBus.startAccessibilityBus(true));
        auto bus = connectTo(sessionBus);
        SimLog log;
        AtspiProcessTrust trust(log, bus, kind, {""});
        EXPECT_TRUE(trust.isProcessTrusted());
        setEnabled(bus, false);
        EXPECT_TRUE(becomes(trust, false));
        EXPECT_NE(trust.untrustedReason().find("turned off"), std::string::npos)
            << trust.untrustedReason();
    }
}

} // namespace
} // namespace velquin
