// The KWin source against a KWin stand-in on a private bus, which loads the script as KWin does
// and then plays it: what the script's calls may carry, and who may make them.
#include "EventPump.h"
#include "TestDesktop.h"
#include "backends/linux/wayland/KWinCompositorWindows.h"
#include "backends/linux/wayland/KWinWindowsScript.h"
#include "support/TemporaryDirectory.h"

#include <QDBusConnectionInterface>
#include <QDBusPendingCallWatcher>
#include <QDBusVirtualObject>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <sys/stat.h>

namespace velquin {
namespace {

using namespace std::chrono_literals;

QString qt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Owns org.kde.KWin: answers loadScript, run and unloadScript, and once run calls Velquin back
// as the script does, with what `answer` gives for each request. It serves from a thread of its
// own, as KWin from its process: Velquin's calls to it block.
QString wellFormed(int request) {
    return QStringLiteral(R"({"request": %1, "pointer": [5, 6], "windows": []})").arg(request);
}

class KWinStandIn final : public QDBusVirtualObject {
public:
    KWinStandIn(const std::string& address, QString name)
        : name_(std::move(name))
        , bus_(QDBusConnection::connectToBus(QString::fromStdString(address), name_)) {
        bus_.registerVirtualObject(QStringLiteral("/"), this, QDBusConnection::SubPath);
        bus_.registerService(QStringLiteral("org.kde.KWin"));
        thread_.start();
        moveToThread(&thread_);
    }
    ~KWinStandIn() override {
        bus_.unregisterObject(QStringLiteral("/"), QDBusConnection::UnregisterTree);
        thread_.quit();
        thread_.wait();
        QDBusConnection::disconnectFromBus(name_);
    }

    void setAnswer(std::function<QString(int)> answer) {
        const std::lock_guard lock(mutex_);
        answer_ = std::move(answer);
    }
    std::string scriptFile() const {
        const std::lock_guard lock(mutex_);
        return scriptFile_;
    }
    unsigned scriptMode() const {
        const std::lock_guard lock(mutex_);
        return scriptMode_;
    }
    int unloads() const {
        const std::lock_guard lock(mutex_);
        return unloads_;
    }

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection&) override {
        const QString member = message.member();
        const std::lock_guard lock(mutex_);
        if (member == QStringLiteral("loadScript")) {
            scriptFile_ = message.arguments().value(0).toString().toStdString();
            struct stat file {};
            scriptMode_ = ::stat(scriptFile_.c_str(), &file) == 0 ? (file.st_mode & 07777) : 0;
            bus_.send(message.createReply(QVariant(0)));
        } else if (member == QStringLiteral("unloadScript")) {
            ++unloads_;
            bus_.send(message.createReply(QVariant(true)));
        } else if (member == QStringLiteral("run") &&
                   message.path() == QStringLiteral("/Scripting/Script0")) {
            bus_.send(message.createReply());
            velquin_ = message.service();
            call(QString());
        } else {
            bus_.send(message.createErrorReply(QDBusError::UnknownObject, member));
        }
        return true;
    }

private:
    void call(const QString& text) {
        auto next = QDBusMessage::createMethodCall(velquin_, qt(kwinAnswerPath),
                                                   qt(kwinAnswerInterface), qt(kwinAnswerMethod));
        next << text;
        auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(next));
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [this, watcher] {
            watcher->deleteLater();
            const QDBusMessage reply = watcher->reply();
            if (reply.type() != QDBusMessage::ReplyMessage) {
                return;
            }
            const int request = reply.arguments().value(0).toInt();
            if (request == kwinScriptPoll) {
                call(QString());
            } else if (request > 0) {
                std::function<QString(int)> answer;
                {
                    const std::lock_guard lock(mutex_);
                    answer = answer_;
                }
                call(answer(request));
            }
        });
    }

    QThread thread_;
    QString name_;
    QDBusConnection bus_;
    QString velquin_;
    mutable std::mutex mutex_;
    std::function<QString(int)> answer_ = wellFormed;
    std::string scriptFile_;
    unsigned scriptMode_ = 0;
    int unloads_ = 0;
};

class KWinCompositorWindowsBus : public testing::Test {
protected:
    void TearDown() override { QDBusConnection::disconnectFromBus(QStringLiteral("velquin")); }

    // Before the stand-in's thread starts its event loop.
    bool application_ = (ensureQtApplication(), true);
    TestDisplay display_;
    TestSessionBus sessionBus_{display_};
    TemporaryDirectory runtime_;
    std::optional<KWinStandIn> kwin_{std::in_place, sessionBus_.address(), QStringLiteral("kwin")};
    QDBusConnection bus_ = QDBusConnection::connectToBus(
        QString::fromStdString(sessionBus_.address()), QStringLiteral("velquin"));
};

TEST_F(KWinCompositorWindowsBus, LoadsAPrivateScriptAndUnloadsItWhenDone) {
    {
        KWinCompositorWindows source(bus_, runtime_.path().string(), 2000ms);
        const CompositorAnswer answer = source.scene();
        ASSERT_TRUE(std::holds_alternative<CompositorScene>(answer));
        EXPECT_EQ(std::get<CompositorScene>(answer).pointer, (Point{5, 6}));
        EXPECT_EQ(kwin_->scriptMode(), 0600u);
        EXPECT_FALSE(std::filesystem::exists(kwin_->scriptFile())) << "left once KWin read it";
        EXPECT_EQ(kwin_->unloads(), 1) << "a script left by an earlier Velquin is unloaded first";
    }
    EXPECT_EQ(kwin_->unloads(), 2);
}

TEST_F(KWinCompositorWindowsBus, RefusesMalformedAndOversizedAnswersAndKeepsServing) {
    KWinCompositorWindows source(bus_, runtime_.path().string(), 2000ms);
    const struct {
        const char* why;
        std::function<QString(int)> answer;
        std::optional<CompositorFailure> failure;
    } cases[] = {
        {"malformed", [](int) { return QStringLiteral("{\"request\": "); },
         CompositorFailure::rejected},
        {"oversized",
         [](int request) {
             return QStringLiteral(R"({"request": %1, "windows": [], "pad": "%2"})")
                 .arg(request)
                 .arg(QString(300 * 1024, QLatin1Char('x')));
         },
         CompositorFailure::rejected},
        {"well-formed", wellFormed, std::nullopt},
    };
    for (const auto& each : cases) {
        kwin_->setAnswer(each.answer);
        const CompositorAnswer answer = source.scene();
        if (each.failure) {
            ASSERT_TRUE(std::holds_alternative<CompositorFailure>(answer)) << each.why;
            EXPECT_EQ(std::get<CompositorFailure>(answer), *each.failure) << each.why;
        } else {
            EXPECT_TRUE(std::holds_alternative<CompositorScene>(answer)) << each.why;
        }
    }
}

TEST_F(KWinCompositorWindowsBus, AnAnswerToAnotherRequestIsNoAnswer) {
    KWinCompositorWindows source(bus_, runtime_.path().string(), 300ms);
    kwin_->setAnswer([](int request) {
        return QStringLiteral(R"({"request": %1, "windows": []})").arg(request + 1);
    });
    const CompositorAnswer answer = source.scene();
    ASSERT_TRUE(std::holds_alternative<CompositorFailure>(answer));
    EXPECT_EQ(std::get<CompositorFailure>(answer), CompositorFailure::timedOut);
}

TEST_F(KWinCompositorWindowsBus, RefusesCallsFromAnyoneButKWin) {
    KWinCompositorWindows source(bus_, runtime_.path().string(), 2000ms);
    ASSERT_TRUE(pumpUntil([&] { return source.ready(); }, 5s));
    auto impostor = QDBusConnection::connectToBus(QString::fromStdString(sessionBus_.address()),
                                                  QStringLiteral("impostor"));
    auto call = QDBusMessage::createMethodCall(bus_.baseService(), qt(kwinAnswerPath),
                                               qt(kwinAnswerInterface), qt(kwinAnswerMethod));
    call << QStringLiteral(R"({"request": 1, "pointer": [1, 1], "windows": []})");
    QDBusPendingCall pending = impostor.asyncCall(call);
    ASSERT_TRUE(pumpUntil([&] { return pending.isFinished(); }, 5s));
    EXPECT_EQ(pending.error().type(), QDBusError::AccessDenied);
    QDBusConnection::disconnectFromBus(QStringLiteral("impostor"));

    const CompositorAnswer answer = source.scene();
    ASSERT_TRUE(std::holds_alternative<CompositorScene>(answer));
    EXPECT_EQ(std::get<CompositorScene>(answer).pointer, (Point{5, 6}));
}

TEST_F(KWinCompositorWindowsBus, ServesFromTheNextKWinAtTheFirstRequest) {
    KWinCompositorWindows source(bus_, runtime_.path().string(), 2000ms);
    ASSERT_TRUE(std::holds_alternative<CompositorScene>(source.scene()));
    // KWin ends with the script's call pending, and another takes its name.
    kwin_.reset();
    kwin_.emplace(sessionBus_.address(), QStringLiteral("next-kwin"));
    ASSERT_TRUE(pumpUntil([&] { return !source.ready(); }, 5s)) << "the old KWin's call kept";
    const CompositorAnswer answer = source.scene();
    EXPECT_TRUE(std::holds_alternative<CompositorScene>(answer));
}

TEST_F(KWinCompositorWindowsBus, CannotServeWithoutARuntimeFolder) {
    KWinCompositorWindows noFolder(bus_, "", 200ms);
    EXPECT_EQ(std::get<CompositorFailure>(noFolder.scene()), CompositorFailure::unavailable);
}

} // namespace
} // namespace velquin
