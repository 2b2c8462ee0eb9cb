#include "ClipboardTools.h"
#include "EventPump.h"
#include "GuiTestDesktop.h"
#include "backends/linux/qt/ClipboardHandover.h"
#include "backends/linux/qt/QtPasteboard.h"
#include "backends/sim/SimLog.h"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace velquin {
namespace {

using namespace std::chrono_literals;

// A screenshot's worth of bytes, more than one X request carries: the keeper must send it in
// pieces.
std::string largeImage() {
    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::mt19937 random(7);
    png.resize(2'500'000);
    for (std::size_t i = 8; i < png.size(); ++i) {
        png[i] = static_cast<char>(random());
    }
    return png;
}

const std::string html = "<meta charset=\"utf-8\"><b>Grüße</b>\n";

const std::vector<ClipboardFormat>& offered() {
    static const std::vector<ClipboardFormat> formats{
        {"text/plain", "Grüße"}, {"text/html", html}, {"image/png", largeImage()}};
    return formats;
}

// A process that is gone: ended and reaped, or ended and waiting for a parent to reap it.
bool processEnded(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) {
        return true;
    }
    const auto state = line.rfind(") ");
    return state != std::string::npos && line.compare(state + 2, 1, "Z") == 0;
}

// Ends the keeper a test left behind, by its pid: it would otherwise outlive the test.
struct KeeperGuard {
    pid_t pid = -1;
    ~KeeperGuard() {
        if (pid > 0 && !processEnded(pid)) {
            kill(pid, SIGKILL);
        }
    }
};

int numberAfter(const std::string& line, const std::string& word) {
    return line.rfind(word + " ", 0) == 0 ? std::stoi(line.substr(word.size() + 1)) : -1;
}

// The quitter, another process, owning the CLIPBOARD after putting back what it offered.
struct Quitter {
    std::unique_ptr<ChildProcess> process;
    pid_t pid = -1;
};

Quitter startQuitterOwningTheClipboard() {
    Quitter quitter;
    quitter.process = std::make_unique<ChildProcess>(
        std::vector<std::string>{VELQUIN_CLIPBOARD_QUITTER, "{fd}", VELQUIN_CLIPBOARD_KEEPER},
        GuiTestDesktop::environment(), 60s);
    quitter.pid = numberAfter(quitter.process->readLine(15s).value_or(""), "owned");
    return quitter;
}

// Asks the quitter to quit and gives how it handed the CLIPBOARD over.
std::string quit(Quitter& quitter) {
    kill(quitter.pid, SIGTERM);
    auto line = quitter.process->readLine(15s).value_or("no answer");
    EXPECT_EQ(quitter.process->waitForExit(15s), 0);
    return line;
}

void expectEveryFormatByteForByte() {
    for (const auto& [target, expected] : offered()) {
        const auto read = readClipboardWithXclip(target);
        ASSERT_TRUE(read) << target;
        EXPECT_EQ(read->size(), expected.size()) << target;
        EXPECT_TRUE(*read == expected) << target;
    }
}

TEST(ClipboardHandoverTest, AKeeperOffersEveryFormatAfterQuitUntilAnotherProgramCopies) {
    auto owner = offerOnClipboard(offered());
    ASSERT_NE(owner, nullptr);
    auto quitter = startQuitterOwningTheClipboard();
    ASSERT_GT(quitter.pid, 0);
    // The application that copied first is gone: only the quitter holds the formats.
    owner.reset();

    KeeperGuard keeper{numberAfter(quit(quitter), "keeper")};
    ASSERT_GT(keeper.pid, 0);
    expectEveryFormatByteForByte();
    EXPECT_EQ(readClipboardWithXclip("UTF8_STRING"), "Grüße");
    EXPECT_FALSE(processEnded(keeper.pid));

    auto copier = offerWithXclip("text/plain", "copied later");
    EXPECT_TRUE(pumpUntil([&] { return processEnded(keeper.pid); }, 15s));
    EXPECT_EQ(readClipboardWithXclip("text/plain"), "copied later");
}

TEST(ClipboardHandoverTest, WithAClipboardManagerQtHandsEveryFormatToItAndNoKeeperStarts) {
    auto manager = startClipboardManager();
    ASSERT_NE(manager, nullptr);
    auto owner = offerOnClipboard(offered());
    ASSERT_NE(owner, nullptr);
    auto quitter = startQuitterOwningTheClipboard();
    ASSERT_GT(quitter.pid, 0);
    owner.reset();

    EXPECT_EQ(quit(quitter), "manager");
    expectEveryFormatByteForByte();
}

// Takes the CLIPBOARD in this process, with text, as velquin does when it puts a snapshot back.
std::unique_ptr<QtPasteboard> ownTheClipboard(Log& log) {
    auto pasteboard = QtPasteboard::open(log);
    PasteboardItem item;
    const std::string text = "kept";
    item.setData(PasteboardType::string, PasteboardData(text.begin(), text.end()));
    EXPECT_TRUE(pasteboard && pasteboard->writeObjects({item}));
    return pasteboard;
}

TEST(ClipboardHandoverTest, AKeeperThatCannotStartOrDoesNotAnswerLeavesTheClipboardAsItWas) {
    const struct {
        const char* executable;
        const char* problem;
    } cases[] = {{"/nonexistent/velquin-clipboard-keeper", "cannot be started"},
                 // Exits without reading.
                 {"/bin/false", "did not take it"},
                 // Reads nothing and never answers; its argument is the keeper's lifetime.
                 {"/bin/sleep", "did not take it"}};
    for (const auto& c : cases) {
        SimLog log;
        const auto pasteboard = ownTheClipboard(log);
        const auto handover = handOverClipboardBeforeExit(log, {c.executable, 30s});
        EXPECT_EQ(handover.outcome, ClipboardHandover::Outcome::Lost) << c.executable;
        ASSERT_FALSE(log.lines().empty()) << c.executable;
        EXPECT_NE(log.lines().back().find(c.problem), std::string::npos) << log.lines().back();
        EXPECT_EQ(readClipboardWithXclip("text/plain"), "kept") << c.executable;
    }
}

TEST(ClipboardHandoverTest, NothingIsStartedWhenAnotherProgramOwnsTheClipboard) {
    SimLog log;
    auto copier = offerWithXclip("text/plain", "theirs");
    ASSERT_TRUE(pumpUntil([] { return readClipboardWithXclip("text/plain") == "theirs"; }, 15s));
    const auto handover = handOverClipboardBeforeExit(log, {VELQUIN_CLIPBOARD_KEEPER, 30s});
    EXPECT_EQ(handover.outcome, ClipboardHandover::Outcome::NotOwned);
    EXPECT_TRUE(log.lines().empty());
}

} // namespace
} // namespace velquin
