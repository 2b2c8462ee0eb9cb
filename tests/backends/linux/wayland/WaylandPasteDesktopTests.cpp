// Run inside a headless Wayland session (wayland-session.sh) with data control: another
// program's clipboard saved, replaced by a paste's text, and restored byte for byte; and, where
// the compositor has a virtual keyboard, Ctrl+V into a native mousepad.
#include "backends/linux/wayland/DataControlPasteboard.h"
#include "backends/linux/wayland/PortalKeyEventPoster.h"
#include "backends/linux/wayland/VirtualKeyboardPoster.h"
#include "backends/linux/wayland/WaylandClipboardHandover.h"
#include "capture/PasteboardSnapshot.h"
#include "platform/ports/ModifierFlags.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace velquin {
namespace {

struct StderrTestLog final : Log {
    void write(std::string_view line) override {
        std::fprintf(stderr, "log: %.*s\n", static_cast<int>(line.size()), line.data());
    }
};

template <typename Done> bool pumpUntil(Done done, int milliseconds = 10000) {
    const QDeadlineTimer deadline(milliseconds);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return done();
}

// Runs a program to its end while this process's own clipboard data is served.
QByteArray output(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    pumpUntil([&] { return process.state() == QProcess::NotRunning; });
    return process.readAllStandardOutput();
}

QByteArray pasted(const QString& mimeType) {
    return output(QStringLiteral("wl-paste"),
                  {QStringLiteral("-n"), QStringLiteral("-t"), mimeType});
}

QStringList offeredTypes() {
    return QString::fromUtf8(output(QStringLiteral("wl-paste"), {QStringLiteral("--list-types")}))
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

double millisecondsOf(QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

class WaylandPaste : public testing::Test {
protected:
    void SetUp() override {
        connection_ = WaylandClientConnection::open("", QDeadlineTimer(5000));
        ASSERT_TRUE(connection_);
        auto clipboard = DataControlClipboard::open(*connection_);
        ASSERT_TRUE(clipboard) << "the compositor offers no data control";
        pasteboard_ = std::make_unique<DataControlPasteboard>(connection_, std::move(clipboard));
    }
    void TearDown() override {
        if (owner_.state() != QProcess::NotRunning) {
            owner_.kill();
            owner_.waitForFinished();
        }
    }

    // Another program owns the clipboard with these (type, bytes), in order.
    void startOwner(const std::vector<std::pair<QString, QByteArray>>& data,
                    const QString& stalled = {}) {
        QStringList arguments;
        if (!stalled.isEmpty()) {
            arguments << QStringLiteral("--stall") << stalled;
        }
        int index = 0;
        for (const auto& [type, bytes] : data) {
            QFile file(files_.filePath(QString::number(index++)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
            arguments << type + QLatin1Char('=') + file.fileName();
        }
        owner_.start(QStringLiteral(VELQUIN_CLIPBOARD_OWNER), arguments);
        ASSERT_TRUE(pumpUntil([&] { return owner_.canReadLine(); })) << "the owner did not start";
        ASSERT_TRUE(pumpUntil([&] { return pasteboard_->itemCount() == 1; }));
    }

    std::shared_ptr<WaylandClientConnection> connection_;
    std::unique_ptr<DataControlPasteboard> pasteboard_;
    QTemporaryDir files_;
    QProcess owner_;
};

QByteArray randomBytes(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (auto& byte : bytes) {
        byte = static_cast<char>(QRandomGenerator::global()->bounded(256));
    }
    return bytes;
}

std::vector<std::pair<QString, QByteArray>> textHtmlAndImage() {
    return {{QStringLiteral("text/plain;charset=utf-8"), QByteArray("Grüße, le café\n")},
            {QStringLiteral("text/html"), QByteArray("<b>Grüße</b>, le <i>café</i>")},
            // Bigger than a pipe holds: written in many parts.
            {QStringLiteral("image/png"), randomBytes(700 * 1024)}};
}

TEST_F(WaylandPaste, anotherProgramsClipboardComesBackByteForByteAfterAPaste) {
    const auto original = textHtmlAndImage();
    startOwner(original);
    const auto typesBefore = offeredTypes();
    const auto changesBefore = pasteboard_->changeCount();

    QElapsedTimer timer;
    timer.start();
    const auto snapshot = PasteboardSnapshot::save(*pasteboard_);
    const double saving = millisecondsOf(timer);
    ASSERT_EQ(snapshot.items.size(), 1u);
    ASSERT_EQ(snapshot.items[0].entries.size(), original.size());
    for (std::size_t index = 0; index < original.size(); ++index) {
        EXPECT_EQ(snapshot.items[0].entries[index].type, original[index].first.toStdString());
        EXPECT_EQ(
            QByteArray(reinterpret_cast<const char*>(snapshot.items[0].entries[index].data.data()),
                       qsizetype(snapshot.items[0].entries[index].data.size())),
            original[index].second);
    }

    timer.restart();
    pasteboard_->clearContents();
    pasteboard_->declareTypes({PasteboardType::string});
    ASSERT_TRUE(pasteboard_->setString(u"Übersetzung", PasteboardType::string));
    const double setting = millisecondsOf(timer);
    EXPECT_EQ(pasted(QStringLiteral("text/plain;charset=utf-8")), QByteArray("Übersetzung"));
    EXPECT_EQ(pasted(QStringLiteral("UTF8_STRING")), QByteArray("Übersetzung"));
    EXPECT_EQ(pasteboard_->readStrings(), std::vector<std::u16string>{u"Übersetzung"});

    timer.restart();
    snapshot.restore(*pasteboard_);
    const double restoring = millisecondsOf(timer);
    EXPECT_EQ(offeredTypes(), typesBefore);
    for (const auto& [type, bytes] : original) {
        EXPECT_EQ(pasted(type), bytes) << type.toStdString();
    }
    EXPECT_GT(pasteboard_->changeCount(), changesBefore);
    EXPECT_TRUE(pasteboard_->ownsClipboard());
    std::printf("figures: save %zu types %.1f ms, set %.1f ms, restore %.1f ms\n", original.size(),
                saving, setting, restoring);
}

TEST_F(WaylandPaste, theRestoredClipboardStaysOfferedByTheKeeperOnceThisProcessHasGone) {
    const auto original = textHtmlAndImage();
    startOwner(original);
    const auto typesBefore = offeredTypes();
    const auto snapshot = PasteboardSnapshot::save(*pasteboard_);
    pasteboard_->clearContents();
    pasteboard_->declareTypes({PasteboardType::string});
    pasteboard_->setString(u"translation", PasteboardType::string);
    snapshot.restore(*pasteboard_);
    StderrTestLog log;
    const auto handover = handOverWaylandClipboardBeforeExit(
        log, {VELQUIN_CLIPBOARD_KEEPER, std::chrono::seconds(60)}, *pasteboard_);
    ASSERT_EQ(handover.outcome, ClipboardHandover::Outcome::Keeper);
    pasteboard_.reset();
    connection_.reset();

    EXPECT_EQ(offeredTypes(), typesBefore);
    for (const auto& [type, bytes] : original) {
        EXPECT_EQ(pasted(type), bytes) << type.toStdString();
    }
    // The keeper leaves once another program copies.
    QProcess copier;
    copier.start(QStringLiteral("wl-copy"),
                 {QStringLiteral("--foreground"), QStringLiteral("new")});
    bool keeperLeft = false;
    pumpUntil([&] {
        keeperLeft = keeperLeft || waitpid(handover.keeper, nullptr, WNOHANG) == handover.keeper;
        return keeperLeft;
    });
    EXPECT_TRUE(keeperLeft);
    copier.kill();
    copier.waitForFinished();
}

TEST_F(WaylandPaste, aTypeItsOwnerNeverProducesIsLeftOutAndTheOthersAreKept) {
    startOwner({{QStringLiteral("text/plain;charset=utf-8"), QByteArray("kept")},
                {QStringLiteral("image/png"), randomBytes(1000)}},
               QStringLiteral("text/html"));
    QElapsedTimer timer;
    timer.start();
    const auto snapshot = PasteboardSnapshot::save(*pasteboard_);
    std::printf("figures: save with a stalled type %.0f ms\n", millisecondsOf(timer));
    ASSERT_EQ(snapshot.items.size(), 1u);
    std::vector<std::string> types;
    for (const auto& entry : snapshot.items[0].entries) {
        types.push_back(entry.type);
    }
    EXPECT_EQ(types, (std::vector<std::string>{"text/plain;charset=utf-8", "image/png"}));
}

TEST_F(WaylandPaste, theClipboardsChangesAreCountedAsOtherProgramsMakeThem) {
    const auto before = pasteboard_->changeCount();
    startOwner({{QStringLiteral("text/plain;charset=utf-8"), QByteArray("one")}});
    EXPECT_GT(pasteboard_->changeCount(), before);
    EXPECT_FALSE(pasteboard_->ownsClipboard());
    EXPECT_EQ(pasteboard_->readStrings(), std::vector<std::u16string>{u"one"});
}

// The paste's text on the clipboard, as a paste sets it: through data control where the
// compositor has it, else on XWayland's CLIPBOARD, which mutter bridges both ways.
class PastedText {
public:
    explicit PastedText(const std::u16string& text) {
        connection_ = WaylandClientConnection::open("", QDeadlineTimer(5000));
        auto clipboard = connection_ ? DataControlClipboard::open(*connection_) : nullptr;
        if (clipboard) {
            pasteboard_ =
                std::make_unique<DataControlPasteboard>(connection_, std::move(clipboard));
            pasteboard_->clearContents();
            pasteboard_->declareTypes({PasteboardType::string});
            pasteboard_->setString(text, PasteboardType::string);
            return;
        }
        x11Owner_.start(
            QStringLiteral("xclip"),
            {QStringLiteral("-quiet"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
        x11Owner_.waitForStarted();
        const auto bytes = QString::fromStdU16String(text).toUtf8();
        x11Owner_.write(bytes);
        x11Owner_.closeWriteChannel();
        // As a paste's pasteboard returns only once the CLIPBOARD is its own.
        pumpUntil([&] {
            return output(QStringLiteral("xclip"),
                          {QStringLiteral("-o"), QStringLiteral("-selection"),
                           QStringLiteral("clipboard")}) == bytes;
        });
    }
    ~PastedText() {
        x11Owner_.kill();
        x11Owner_.waitForFinished();
    }

private:
    std::shared_ptr<WaylandClientConnection> connection_;
    std::unique_ptr<DataControlPasteboard> pasteboard_;
    QProcess x11Owner_;
};

// Ctrl+V through `open`'s poster into a native mousepad, started after the poster so that it
// has the focus once any dialog of the desktop's has gone; the text read back over the
// accessibility bus.
template <typename OpenPoster> void pasteIntoNativeEditor(OpenPoster open) {
    auto editorPid = std::make_shared<int>(0);
    const auto poster = open([editorPid]() -> std::optional<int> { return *editorPid; });
    ASSERT_TRUE(poster);
    QProcess editor;
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("GDK_BACKEND"), QStringLiteral("wayland"));
    editor.setProcessEnvironment(environment);
    editor.start(QStringLiteral("mousepad"), {QStringLiteral("--disable-server")});
    ASSERT_TRUE(editor.waitForStarted());
    const auto pid = static_cast<int>(editor.processId());
    *editorPid = pid;
    const QStringList readText{QStringLiteral(VELQUIN_EDITOR_TEXT), QString::number(pid)};
    output(QStringLiteral("python3"), readText);

    const PastedText onClipboard(u"pasted through the compositor");
    KeyEvent controlV;
    controlV.keyCode = 9;
    controlV.modifierFlags = ModifierFlags::Command;
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(poster->postToPid(pid, controlV));
    const double posting = millisecondsOf(timer);
    QByteArray text;
    pumpUntil([&] {
        text = output(QStringLiteral("python3"), readText);
        return text.contains("pasted through the compositor");
    });
    EXPECT_EQ(text, QByteArray("pasted through the compositor"));
    // Nothing stays held: a plain key after the paste types itself once (a held Control would
    // select all, a held V repeat).
    KeyEvent letter;
    letter.keyCode = 0;
    ASSERT_TRUE(poster->postToPid(pid, letter));
    pumpUntil([&] {
        text = output(QStringLiteral("python3"), readText);
        return text != "pasted through the compositor";
    });
    pumpUntil([] { return false; }, 700);
    EXPECT_EQ(output(QStringLiteral("python3"), readText),
              QByteArray("pasted through the compositora"));
    // A key meant for another process is not typed.
    EXPECT_FALSE(poster->postToPid(pid + 1, controlV));
    std::printf("figures: Ctrl+V posted in %.2f ms\n", posting);
    editor.kill();
    editor.waitForFinished();
}

// A RemoteDesktop session started as Velquin starts one; on GNOME its dialog is answered with
// Share when `consent` is set.
std::unique_ptr<RemoteDesktopKeyboard> startedKeyboard(Log& log, const std::string& token,
                                                       std::string& kept, bool consent) {
    auto keyboard = std::make_unique<RemoteDesktopKeyboard>(
        log, QDBusConnection::sessionBus(), token,
        [&kept](const std::string& newToken) { kept = newToken; });
    keyboard->start();
    QProcess user;
    if (consent) {
        user.start(QStringLiteral("python3"), {QStringLiteral(VELQUIN_PORTAL_CONSENT)});
    }
    QElapsedTimer timer;
    timer.start();
    pumpUntil([&] { return keyboard->state() != RemoteDesktopKeyboard::State::starting; });
    std::printf("figures: the portal's session started in %.1f ms\n", millisecondsOf(timer));
    user.kill();
    user.waitForFinished();
    return keyboard;
}

bool onGnome() {
    return qEnvironmentVariable("XDG_CURRENT_DESKTOP") == QStringLiteral("GNOME");
}

TEST(WaylandKeys, controlVThroughTheVirtualKeyboardPastesIntoANativeEditor) {
    if (qEnvironmentVariable("WAYLAND_SESSION_COMPOSITOR") != QStringLiteral("sway")) {
        GTEST_SKIP() << "the virtual keyboard is sway's";
    }
    StderrTestLog log;
    pasteIntoNativeEditor([&log](FocusedProcess focused) {
        return VirtualKeyboardPoster::open(
            log, WaylandClientConnection::open("", QDeadlineTimer(5000)), std::move(focused));
    });
}

TEST(WaylandKeys, controlVThroughTheRemoteDesktopPortalPastesIntoANativeEditor) {
    if (!RemoteDesktopKeyboard::offered(QDBusConnection::sessionBus())) {
        GTEST_SKIP() << "the session has no RemoteDesktop portal with a keyboard";
    }
    StderrTestLog log;
    std::string token;
    pasteIntoNativeEditor([&](FocusedProcess focused) -> std::unique_ptr<KeyEventPoster> {
        auto keyboard = startedKeyboard(log, "", token, onGnome());
        if (keyboard->state() != RemoteDesktopKeyboard::State::ready) {
            return nullptr;
        }
        return std::make_unique<PortalKeyEventPoster>(log, std::move(keyboard), std::move(focused));
    });
}

TEST(WaylandKeys, gnomeAsksForTheKeyboardOnceAndNotAgainWithTheRestoreToken) {
    const auto bus = QDBusConnection::sessionBus();
    if (!onGnome() || !RemoteDesktopKeyboard::offered(bus)) {
        GTEST_SKIP() << "GNOME's RemoteDesktop portal asks the user";
    }
    if (!RemoteDesktopKeyboard::keepsPermission(bus)) {
        GTEST_SKIP() << "this RemoteDesktop portal keeps no permission: it asks at each start";
    }
    StderrTestLog log;
    std::string token;
    {
        const auto first = startedKeyboard(log, "", token, true);
        ASSERT_EQ(first->state(), RemoteDesktopKeyboard::State::ready);
    }
    ASSERT_FALSE(token.empty()) << "the portal gave no restore token";
    std::string next;
    const auto second = startedKeyboard(log, token, next, false);
    EXPECT_EQ(second->state(), RemoteDesktopKeyboard::State::ready);
    EXPECT_FALSE(next.empty());
}

} // namespace
} // namespace velquin

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
