#include "ChildProcess.h"
#include "EventPump.h"
#include "FakeKeyboard.h"
#include "GuiTestDesktop.h"
#include "backends/linux/qt/QtPasteboard.h"
#include "backends/linux/x11/X11KeyEvents.h"
#include "backends/linux/x11/XTestKeyEventPoster.h"
#include "backends/sim/SimLog.h"
#include "support/TemporaryDirectory.h"

#include <X11/Xlib.h>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace velquin {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::seconds lifetime(60);
constexpr std::uint16_t aKeyCode = 0;
constexpr std::uint16_t vKeyCode = 9;

bool keyIsDown(const char* keySymName) {
    Display* display = XOpenDisplay(GuiTestDesktop::display().name().c_str());
    char pressed[32] = {};
    XQueryKeymap(display, pressed);
    const auto key = XKeysymToKeycode(display, XStringToKeysym(keySymName));
    XCloseDisplay(display);
    return (pressed[key / 8] & (1 << (key % 8))) != 0;
}

// mousepad, a real GTK editor, on a document of its own, on a private session bus.
class Mousepad {
public:
    explicit Mousepad(const std::string& text)
        : bus_(GuiTestDesktop::display()) {
        const auto document = folder_.path() / "document.txt";
        std::ofstream(document) << text;
        std::filesystem::create_directory(folder_.path() / "runtime");
        auto environment = GuiTestDesktop::environment();
        environment["DBUS_SESSION_BUS_ADDRESS"] = bus_.address();
        environment["XDG_RUNTIME_DIR"] = (folder_.path() / "runtime").string();
        // Its own HOME: mousepad keeps autosaved sessions there, and restoring another run's
        // makes it wait for a desktop portal at start.
        environment["HOME"] = folder_.path().string();
        environment["GSETTINGS_BACKEND"] = "memory";
        environment["NO_AT_BRIDGE"] = "1";
        editor_ = std::make_unique<ChildProcess>(
            std::vector<std::string>{"mousepad", "--disable-server", document.string()},
            environment, lifetime);
        ChildProcess search({"sh", "-c",
                             "exec xdotool search --sync --onlyvisible --class mousepad "
                             "getwindowpid > /dev/fd/{fd}"},
                            GuiTestDesktop::environment(), lifetime);
        if (const auto line = search.readLine(20s); line && !line->empty()) {
            pid_ = std::stoi(*line);
        }
    }
    int pid() const { return pid_; }

private:
    TemporaryDirectory folder_;
    TestSessionBus bus_;
    std::unique_ptr<ChildProcess> editor_;
    int pid_ = 0;
};

KeyEvent commandKey(std::uint16_t keyCode) {
    KeyEvent event;
    event.keyCode = keyCode;
    event.modifierFlags = ModifierFlags::Command;
    return event;
}

TEST(XTestKeyEventPosterTest, CommandCCopiesTheSelectionOfTheProcessEvenWithAModifierHeld) {
    SimLog log;
    const auto pasteboard = QtPasteboard::open(log);
    const auto poster = XTestKeyEventPoster::open(log, GuiTestDesktop::display().name());
    ASSERT_NE(pasteboard, nullptr);
    ASSERT_NE(poster, nullptr);
    Mousepad mousepad("Guten Morgen");
    ASSERT_NE(mousepad.pid(), 0);

    poster->postToPid(mousepad.pid(), commandKey(aKeyCode));
    ASSERT_TRUE(fakeKeys(GuiTestDesktop::display().name(), {{"Alt_L", true}}));
    const auto before = pasteboard->changeCount();
    poster->postToPid(mousepad.pid(), commandKey(KeyCode::C));
    EXPECT_TRUE(pumpUntil([&] { return pasteboard->changeCount() > before; }, 10s));
    EXPECT_EQ(pasteboard->readStrings(), std::vector<std::u16string>{u"Guten Morgen"});
    EXPECT_TRUE(keyIsDown("Alt_L"));
    EXPECT_FALSE(keyIsDown("Control_L"));
    EXPECT_FALSE(keyIsDown("c"));
    fakeKeys(GuiTestDesktop::display().name(), {{"Alt_L", false}});
}

// mousepad marks its title once the document changed.
bool titleShowsAChange(int pid) {
    ChildProcess search({"sh", "-c",
                         "exec xdotool search --onlyvisible --pid " + std::to_string(pid) +
                             " . getwindowname > /dev/fd/{fd}"},
                        GuiTestDesktop::environment(), lifetime);
    const auto title = search.readLine(5s);
    return title && title->starts_with("*");
}

// Copies the whole document of `pid` and gives what the clipboard holds then.
std::optional<std::vector<std::u16string>> documentOf(KeyEventPoster& poster,
                                                      Pasteboard& pasteboard, int pid) {
    const auto before = pasteboard.changeCount();
    poster.postToPid(pid, commandKey(aKeyCode));
    poster.postToPid(pid, commandKey(KeyCode::C));
    if (!pumpUntil([&] { return pasteboard.changeCount() > before; }, 10s)) {
        return std::nullopt;
    }
    return pasteboard.readStrings();
}

TEST(XTestKeyEventPosterTest, CommandVPastesIntoTheProcessAndNeverIntoAnother) {
    SimLog log;
    const auto pasteboard = QtPasteboard::open(log);
    const auto poster = XTestKeyEventPoster::open(log, GuiTestDesktop::display().name());
    ASSERT_NE(pasteboard, nullptr);
    ASSERT_NE(poster, nullptr);
    Mousepad mousepad("Morgen");
    ASSERT_NE(mousepad.pid(), 0);

    pasteboard->declareTypes({PasteboardType::string});
    ASSERT_TRUE(pasteboard->setString(u"Guten ", PasteboardType::string));
    poster->postToPid(mousepad.pid(), commandKey(vKeyCode));
    // The editor asks this process for the text: the loop must run until it has it.
    ASSERT_TRUE(pumpUntil([&] { return titleShowsAChange(mousepad.pid()); }, 20s));
    EXPECT_EQ(documentOf(*poster, *pasteboard, mousepad.pid()),
              std::vector<std::u16string>{u"Guten Morgen"});

    // Meant for this process, which shows no window, while the editor keeps the focus.
    pasteboard->declareTypes({PasteboardType::string});
    ASSERT_TRUE(pasteboard->setString(u"Abend", PasteboardType::string));
    const auto linesBefore = log.lines().size();
    poster->postToPid(getpid(), commandKey(vKeyCode));
    EXPECT_EQ(log.lines().size(), linesBefore + 1);
    EXPECT_EQ(documentOf(*poster, *pasteboard, mousepad.pid()),
              std::vector<std::u16string>{u"Guten Morgen"});
}

// The gesture listens while Option pastes: the user holds Control and Option, and the poster
// releases them, types Control+V and presses them again. None of that is the user's, so the
// monitor sees only the user's own keys and no second Control press.
TEST(XTestKeyEventPosterTest, ThePostedKeysReachNoKeyMonitorWhileTheUserHoldsModifiers) {
    SimLog log;
    const auto poster = XTestKeyEventPoster::open(log, GuiTestDesktop::display().name());
    ASSERT_NE(poster, nullptr);
    Mousepad mousepad("Morgen");
    ASSERT_NE(mousepad.pid(), 0);
    X11KeyEvents keys(log, GuiTestDesktop::display().name(), "");
    std::vector<std::pair<std::uint64_t, std::uint16_t>> events;
    const auto monitor = keys.addGlobalMonitorForFlagsChanged([&](const FlagsChangedEvent& event) {
        events.emplace_back(event.modifierFlags, event.keyCode);
    });
    ASSERT_NE(monitor, nullptr);

    const auto& display = GuiTestDesktop::display().name();
    ASSERT_TRUE(fakeKeys(display, {{"Control_L", true}, {"Alt_L", true}}));
    poster->postToPid(mousepad.pid(), commandKey(vKeyCode));
    poster->postToPid(mousepad.pid(), commandKey(KeyCode::C));
    ASSERT_TRUE(fakeKeys(display, {{"Alt_L", false}, {"Control_L", false}}));
    // Shift closes the script: once it is in, every key before it has been seen.
    ASSERT_TRUE(fakeKeys(display, {{"Shift_L", true}, {"Shift_L", false}}));
    ASSERT_TRUE(pumpUntil([&] { return events.size() >= 6; }, 10s));
    pumpUntil([] { return false; }, 200ms);
    EXPECT_EQ(events,
              (std::vector<std::pair<std::uint64_t, std::uint16_t>>{
                  {0x40000, 59}, {0xC0000, 58}, {0x40000, 58}, {0, 59}, {0x20000, 56}, {0, 56}}));
}

TEST(XTestKeyEventPosterTest, AKeyWithNoXKeyIsLoggedAndNotSent) {
    SimLog log;
    const auto poster = XTestKeyEventPoster::open(log, GuiTestDesktop::display().name());
    ASSERT_NE(poster, nullptr);
    poster->postToPid(1, commandKey(10));
    EXPECT_EQ(log.lines().size(), 1u);
}

} // namespace
} // namespace velquin
