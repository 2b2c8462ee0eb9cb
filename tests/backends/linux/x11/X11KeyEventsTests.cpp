#include "ChildProcess.h"
#include "EventPump.h"
#include "FakeKeyboard.h"
#include "TestDesktop.h"
#include "backends/linux/x11/X11KeyEvents.h"
#include "backends/sim/SimLog.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace velquin {
namespace {

using namespace std::chrono_literals;

struct Recorded {
    std::vector<std::pair<std::uint64_t, std::uint16_t>> events;
    FlagsChangedHandler handler() {
        return [this](const FlagsChangedEvent& event) {
            events.emplace_back(event.modifierFlags, event.keyCode);
        };
    }
};

using Events = std::vector<std::pair<std::uint64_t, std::uint16_t>>;

class X11KeyEventsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { display_ = std::make_unique<TestDisplay>(); }
    static void TearDownTestSuite() { display_.reset(); }
    void SetUp() override { ensureQtApplication(); }

    static void xdotool(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "xdotool");
        ASSERT_EQ(runToEnd(arguments, display_->environment()), 0);
    }

    static std::unique_ptr<TestDisplay> display_;
    SimLog log_;
};

std::unique_ptr<TestDisplay> X11KeyEventsTest::display_;

// Shift_L closes each script: once its events are in, any duplicate before it has been seen.
const std::pair<std::uint64_t, std::uint16_t> shiftDown{0x20000, 56}, shiftUp{0, 56};

TEST_F(X11KeyEventsTest, DoubleLeftControlGivesEachChangeOnceToTheGlobalMonitor) {
    X11KeyEvents keys(log_, display_->name(), "Super_R");
    Recorded global;
    const auto monitor = keys.addGlobalMonitorForFlagsChanged(global.handler());
    ASSERT_NE(monitor, nullptr);
    xdotool({"keydown", "Control_L", "keyup", "Control_L", "keydown", "Control_L", "keyup",
             "Control_L", "keydown", "Shift_L", "keyup", "Shift_L"});
    ASSERT_TRUE(pumpUntil([&] { return global.events.size() >= 6; }, 10s));
    EXPECT_EQ(global.events,
              (Events{{0x40000, 59}, {0, 59}, {0x40000, 59}, {0, 59}, shiftDown, shiftUp}));
}

TEST_F(X11KeyEventsTest, OptionAndTheFnKeyCarryTheirFlagsWhileControlIsHeld) {
    X11KeyEvents keys(log_, display_->name(), "Super_R");
    Recorded global;
    const auto monitor = keys.addGlobalMonitorForFlagsChanged(global.handler());
    ASSERT_NE(monitor, nullptr);
    // xdotool adds a key of the modifier's own for Super_R and Control_R: press exactly these.
    ASSERT_TRUE(fakeKeys(display_->name(), {{"Control_L", true},
                                            {"Alt_L", true},
                                            {"Alt_L", false},
                                            {"Super_R", true},
                                            {"Super_R", false},
                                            {"Control_L", false},
                                            {"Control_R", true},
                                            {"Control_R", false},
                                            {"Shift_L", true},
                                            {"Shift_L", false}}));
    ASSERT_TRUE(pumpUntil([&] { return global.events.size() >= 10; }, 10s));
    EXPECT_EQ(global.events, (Events{{0x40000, 59},
                                     {0xC0000, 58},
                                     {0x40000, 58},
                                     {0x840000, 63},
                                     {0x40000, 63},
                                     {0, 59},
                                     {0x40000, 62},
                                     {0, 62},
                                     shiftDown,
                                     shiftUp}));
}

// A window of this process, made on a connection of the test's own, with the keyboard focus.
class OwnFocusedWindow {
public:
    explicit OwnFocusedWindow(const std::string& display)
        : connection_(xcb_connect(display.c_str(), nullptr)) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        window_ = xcb_generate_id(connection_);
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 100, 100,
                          0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        const char name[] = "_NET_WM_PID";
        auto* atom = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, sizeof name - 1, name), nullptr);
        const auto pid = static_cast<std::uint32_t>(getpid());
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, atom->atom,
                            XCB_ATOM_CARDINAL, 32, 1, &pid);
        std::free(atom);
        xcb_map_window(connection_, window_);
        xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, window_, XCB_CURRENT_TIME);
        std::free(
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }
    ~OwnFocusedWindow() { xcb_disconnect(connection_); }

    void giveFocusAway() {
        xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, XCB_INPUT_FOCUS_POINTER_ROOT,
                            XCB_CURRENT_TIME);
        std::free(
            xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }

private:
    xcb_connection_t* connection_;
    xcb_window_t window_ = 0;
};

TEST_F(X11KeyEventsTest, EventsGoToTheLocalMonitorOnlyWhileOurWindowHasTheFocus) {
    X11KeyEvents keys(log_, display_->name(), "Super_R");
    Recorded global;
    Recorded local;
    const auto globalMonitor = keys.addGlobalMonitorForFlagsChanged(global.handler());
    const auto localMonitor = keys.addLocalMonitorForFlagsChanged(local.handler());
    ASSERT_NE(globalMonitor, nullptr) << (log_.lines().empty() ? "" : log_.lines()[0]);
    ASSERT_NE(localMonitor, nullptr);

    OwnFocusedWindow window(display_->name());
    xdotool({"keydown", "Control_L", "keyup", "Control_L"});
    ASSERT_TRUE(pumpUntil([&] { return local.events.size() >= 2; }, 10s));
    window.giveFocusAway();
    xdotool({"keydown", "Shift_L", "keyup", "Shift_L"});
    ASSERT_TRUE(pumpUntil([&] { return global.events.size() >= 2; }, 10s));

    EXPECT_EQ(local.events, (Events{{0x40000, 59}, {0, 59}}));
    EXPECT_EQ(global.events, (Events{shiftDown, shiftUp}));
}

TEST_F(X11KeyEventsTest, MonitorsRemovedInsideAHandlerAndAddedAgainKeepWorking) {
    X11KeyEvents keys(log_, display_->name(), "");
    Recorded first;
    std::unique_ptr<EventMonitor> monitor;
    monitor = keys.addGlobalMonitorForFlagsChanged([&](const FlagsChangedEvent& event) {
        first.handler()(event);
        monitor.reset();
    });
    ASSERT_NE(monitor, nullptr);
    xdotool({"keydown", "Control_L", "keyup", "Control_L"});
    ASSERT_TRUE(pumpUntil([&] { return monitor == nullptr; }, 10s));

    Recorded second;
    monitor = keys.addGlobalMonitorForFlagsChanged(second.handler());
    ASSERT_NE(monitor, nullptr);
    xdotool({"keydown", "Shift_L", "keyup", "Shift_L"});
    ASSERT_TRUE(pumpUntil([&] { return second.events.size() >= 2; }, 10s));
    EXPECT_EQ(first.events, (Events{{0x40000, 59}}));
    EXPECT_EQ(second.events, (Events{shiftDown, shiftUp}));
}

// Ctrl+Alt+T as a typing shortcut: grabbed by another client, under a window manager, typed
// twice in quick succession as xdotool types it. Each Control release says it ended a chord, so
// the two presses are never a double tap.
TEST_F(X11KeyEventsTest, AGrabbedShortcutUnderOpenboxEndsEachControlPressAsAChord) {
    ChildProcess openbox({"openbox", "--sm-disable"}, display_->environment(), 60s);
    ASSERT_TRUE(pumpUntil(
        [] {
            return runToEnd(
                       {"sh", "-c", "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'"},
                       display_->environment()) == 0;
        },
        15s));
    xcb_connection_t* grabber = xcb_connect(display_->name().c_str(), nullptr);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(grabber)).data->root;
    constexpr xcb_keycode_t t = 28;
    std::free(xcb_request_check(
        grabber, xcb_grab_key_checked(grabber, 0, root, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1, t,
                                      XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC)));

    X11KeyEvents keys(log_, display_->name(), "");
    std::vector<FlagsChangedEvent> events;
    const auto monitor = keys.addGlobalMonitorForFlagsChanged(
        [&](const FlagsChangedEvent& event) { events.push_back(event); });
    ASSERT_NE(monitor, nullptr);
    xdotool({"key", "ctrl+alt+t", "ctrl+alt+t", "shift"});
    ASSERT_TRUE(pumpUntil([&] { return events.size() >= 10; }, 10s));
    xcb_disconnect(grabber);

    std::vector<std::tuple<std::uint64_t, std::uint16_t, bool>> seen;
    for (const auto& event : events) {
        seen.emplace_back(event.modifierFlags, event.keyCode, event.endsChord);
    }
    const std::vector<std::tuple<std::uint64_t, std::uint16_t, bool>> chord{
        {0x40000, 59, false}, {0xC0000, 58, false}, {0x80000, 59, true}, {0, 58, true}};
    auto expected = chord;
    expected.insert(expected.end(), chord.begin(), chord.end());
    expected.emplace_back(0x20000, 56, false);
    expected.emplace_back(0, 56, false);
    EXPECT_EQ(seen, expected);
}

TEST(X11KeyEventsRefusedTest, NoDisplayGivesNoMonitorAndSaysWhy) {
    ensureQtApplication();
    SimLog log;
    X11KeyEvents keys(log, "not a display", "NoSuchKeyName");
    EXPECT_EQ(keys.addGlobalMonitorForFlagsChanged([](const FlagsChangedEvent&) {}), nullptr);
    EXPECT_EQ(keys.addLocalMonitorForFlagsChanged([](const FlagsChangedEvent&) {}), nullptr);
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_NE(log.lines()[0].find("NoSuchKeyName"), std::string::npos);
    EXPECT_NE(log.lines()[1].find("not a display"), std::string::npos);
}

} // namespace
} // namespace velquin
