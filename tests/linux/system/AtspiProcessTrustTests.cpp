#include "EventPump.h"
#include "TestDesktop.h"
#include "backends/linux/system/AtspiProcessTrust.h"
#include "backends/sim/SimLog.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <gtest/gtest.h>
#include <memory>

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

    static std::unique_ptr<TestDisplay> display_;
    SimLog log_;
};

std::unique_ptr<TestDisplay> AtspiProcessTrustTest::display_;

TEST_F(AtspiProcessTrustTest, FollowsIsEnabledAndThePromptTurnsItOn) {
    TestSessionBus sessionBus(*display_);
    ASSERT_TRUE(sessionBus.startAccessibilityBus(false));
    auto bus = connectTo(sessionBus);
    AtspiProcessTrust trust(log_, bus, {display_->name(), ""});

    EXPECT_FALSE(trust.isProcessTrusted());
    EXPECT_FALSE(trust.isProcessTrusted());
    EXPECT_NE(trust.untrustedReason().find("turned off"), std::string::npos);
    EXPECT_TRUE(trust.isProcessTrustedPromptingUser());
    EXPECT_TRUE(trust.isProcessTrusted());
    EXPECT_TRUE(trust.untrustedReason().empty());

    setEnabled(bus, false);
    EXPECT_FALSE(trust.isProcessTrusted());
    // One line for each time trust was lost, however many checks found it so.
    EXPECT_EQ(log_.lines().size(), 2u);
}

TEST_F(AtspiProcessTrustTest, NoAccessibilityBusIsUntrustedAndTheRoutineCheckStartsNothing) {
    TestSessionBus sessionBus(*display_);
    auto bus = connectTo(sessionBus);
    AtspiProcessTrust trust(log_, bus, {display_->name(), ""});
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
    AtspiProcessTrust trust(log_, bus, {display_->name(), ""});
    ASSERT_TRUE(trust.isProcessTrusted());

    sessionBus.stopAccessibilityBus();
    EXPECT_FALSE(trust.isProcessTrusted());
    EXPECT_NE(trust.untrustedReason().find("does not answer"), std::string::npos);

    ASSERT_TRUE(sessionBus.startAccessibilityBus(true));
    EXPECT_TRUE(trust.isProcessTrusted());
    EXPECT_TRUE(trust.untrustedReason().empty());
}

TEST_F(AtspiProcessTrustTest, SessionsWithoutAReachableX11DisplayAreNeverTrusted) {
    TestSessionBus sessionBus(*display_);
    ASSERT_TRUE(sessionBus.startAccessibilityBus(true));
    struct Case {
        SessionDisplays displays;
        const char* reason;
    };
    const Case cases[] = {
        {{"", "wayland-0"}, "Wayland session without X11"},
        {{"", ""}, "DISPLAY is not set"},
        {{"not a display", ""}, "cannot be reached"},
    };
    for (const auto& c : cases) {
        SimLog log;
        AtspiProcessTrust trust(log, connectTo(sessionBus), c.displays);
        EXPECT_FALSE(trust.isProcessTrusted()) << c.reason;
        EXPECT_FALSE(trust.isProcessTrustedPromptingUser()) << c.reason;
        ASSERT_EQ(log.lines().size(), 1u) << c.reason;
        EXPECT_NE(log.lines()[0].find(c.reason), std::string::npos) << log.lines()[0];
    }
}

} // namespace
} // namespace velquin
