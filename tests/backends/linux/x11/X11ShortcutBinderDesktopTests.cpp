#include "ChildProcess.h"
#include "EventPump.h"
#include "FakeKeyboard.h"
#include "GuiTestDesktop.h"
#include "backends/linux/x11/X11KeyGrab.h"
#include "backends/linux/x11/X11ShortcutBinder.h"
#include "backends/sim/SimLog.h"
#include "platform/services/ShortcutArchive.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <gtest/gtest.h>

namespace velquin {
namespace {

using namespace std::chrono_literals;

constexpr char shortcutKey[] = "TypingModeKeyboardShortcut";
constexpr KeyboardShortcut optionSpace{49, 0x80000};
// Command-Shift-K.
constexpr KeyboardShortcut recorded{40, 0x100000 | 0x20000};
// Long enough for a press the binder would see to reach it.
constexpr auto quiet = 300ms;

bool press(std::vector<const char*> keys) {
    std::vector<std::pair<const char*, bool>> events;
    for (const auto* key : keys) {
        events.emplace_back(key, true);
    }
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        events.emplace_back(*key, false);
    }
    return fakeKeys(GuiTestDesktop::display().name(), events);
}

bool numLockIsOn() {
    Display* display = XOpenDisplay(GuiTestDesktop::display().name().c_str());
    XkbStateRec state{};
    XkbGetState(display, XkbUseCoreKbd, &state);
    XCloseDisplay(display);
    return (state.locked_mods & Mod2Mask) != 0;
}

// Whether Alt+Space is still free, as it is until a window manager takes it.
bool altSpaceIsFree() {
    xcb_connection_t* connection = xcb_connect(GuiTestDesktop::display().name().c_str(), nullptr);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    constexpr xcb_keycode_t space = 65;
    const bool free =
        grabKeyWithLocks(connection, root, space, XCB_MOD_MASK_1, 0) == KeyGrabResult::granted;
    xcb_disconnect(connection);
    return free;
}

class X11ShortcutBinderTest : public testing::Test {
protected:
    X11ShortcutBinderTest() {
        preferences_.registerDefaults({{shortcutKey, archivedDataWithRootObject(optionSpace)}});
    }

    void bind() {
        binder_.bindShortcutWithDefaultsKey(shortcutKey, [this] { ++presses_; });
    }
    bool pressedWithin(int presses) {
        return pumpUntil([&] { return presses_ >= presses; }, 15s);
    }
    // Whether another program could bind `shortcut` now, which it cannot while this binder still
    // holds it.
    bool freeForAnotherProgram(const KeyboardShortcut& shortcut) {
        PreferencesStore preferences{log_, std::nullopt};
        preferences.registerDefaults({{shortcutKey, archivedDataWithRootObject(shortcut)}});
        X11ShortcutBinder otherProgram{log_, preferences, GuiTestDesktop::display().name()};
        otherProgram.bindShortcutWithDefaultsKey(shortcutKey, [] {});
        return !otherProgram.bindingProblem();
    }
    void settle() {
        pumpUntil([] { return false; }, quiet);
    }

    SimLog log_;
    PreferencesStore preferences_{log_, std::nullopt};
    X11ShortcutBinder binder_{log_, preferences_, GuiTestDesktop::display().name()};
    int presses_ = 0;
};

TEST_F(X11ShortcutBinderTest, TheDefaultAltSpaceRunsTheActionOnceAPressAlsoWithNumLockOn) {
    bind();
    EXPECT_EQ(binder_.bindingProblem(), std::nullopt);

    ASSERT_TRUE(press({"Alt_L", "space"}));
    EXPECT_TRUE(pressedWithin(1));
    settle();
    EXPECT_EQ(presses_, 1);

    ASSERT_TRUE(press({"Num_Lock"}));
    ASSERT_TRUE(numLockIsOn());
    ASSERT_TRUE(press({"Alt_L", "space"}));
    EXPECT_TRUE(pressedWithin(2));
    ASSERT_TRUE(press({"Num_Lock"}));
    settle();
    EXPECT_EQ(presses_, 2);
    EXPECT_FALSE(numLockIsOn());
}

TEST_F(X11ShortcutBinderTest, AShortcutAnotherProgramHoldsIsReportedAndBoundOnceItIsFree) {
    // Both the default and the shortcut that would stand in for it.
    Display* other = XOpenDisplay(GuiTestDesktop::display().name().c_str());
    ASSERT_NE(other, nullptr);
    for (const unsigned modifiers : {Mod1Mask, Mod1Mask | ControlMask}) {
        XGrabKey(other, XKeysymToKeycode(other, XStringToKeysym("space")), modifiers,
                 DefaultRootWindow(other), False, GrabModeAsync, GrabModeAsync);
    }
    XSync(other, False);

    std::vector<std::optional<std::string>> reported;
    binder_.addBindingObserver([&] { reported.push_back(binder_.bindingProblem()); });
    bind();
    EXPECT_EQ(binder_.bindingProblem(), "The shortcut Ctrl+Alt+Space is taken by another program");
    EXPECT_EQ(reported, (std::vector<std::optional<std::string>>{binder_.bindingProblem()}));
    EXPECT_TRUE(log_.contains("The shortcut Alt+Space is taken by another program"));
    EXPECT_EQ(binder_.bindingForKey(shortcutKey).bound, std::nullopt);
    EXPECT_EQ(binder_.bindingForKey(shortcutKey).storedName, "Alt+Space");
    ASSERT_TRUE(press({"Alt_L", "space"}));
    ASSERT_TRUE(press({"Control_L", "Alt_L", "space"}));
    settle();
    EXPECT_EQ(presses_, 0);

    XCloseDisplay(other);
    binder_.rebind();
    EXPECT_EQ(binder_.bindingProblem(), std::nullopt);
    EXPECT_EQ(reported.back(), std::nullopt);
    EXPECT_EQ(binder_.bindingForKey(shortcutKey).boundName, "Alt+Space");
    EXPECT_EQ(binder_.bindingForKey(shortcutKey).bound, optionSpace);
    ASSERT_TRUE(press({"Alt_L", "space"}));
    EXPECT_TRUE(pressedWithin(1));
}

TEST_F(X11ShortcutBinderTest, ARecordedShortcutTakesThePlaceOfTheDefaultAtRebind) {
    bind();
    preferences_.setData(shortcutKey, archivedDataWithRootObject(recorded));
    binder_.rebind();
    EXPECT_EQ(binder_.bindingProblem(), std::nullopt);

    ASSERT_TRUE(press({"Alt_L", "space"}));
    settle();
    EXPECT_EQ(presses_, 0);
    ASSERT_TRUE(press({"Super_L", "Shift_L", "k"}));
    EXPECT_TRUE(pressedWithin(1));
    EXPECT_TRUE(freeForAnotherProgram(optionSpace));
    EXPECT_FALSE(freeForAnotherProgram(recorded));
}

// openbox keeps Alt+Space for its window menu: the default gives way to Ctrl+Alt+Space, which
// runs the action, and the report says which shortcut works. A shortcut the user recorded has
// no stand-in.
TEST_F(X11ShortcutBinderTest, UnderOpenboxTheDefaultGivesWayToCtrlAltSpace) {
    ChildProcess openbox({"openbox", "--sm-disable"}, GuiTestDesktop::environment(), 60s);
    // The probe itself holds Alt+Space for a moment: when openbox grabbed just then, it gave up on
    // that key, so it is asked to grab its keys again.
    ASSERT_TRUE(pumpUntil(
        [] {
            if (!altSpaceIsFree()) {
                return true;
            }
            runToEnd({"openbox", "--reconfigure"}, GuiTestDesktop::environment());
            return false;
        },
        15s))
        << "openbox did not start";

    bind();
    EXPECT_EQ(binder_.bindingProblem(), "The shortcut Alt+Space is taken by another program; "
                                        "Ctrl+Alt+Space works in its place");
    const auto binding = binder_.bindingForKey(shortcutKey);
    EXPECT_EQ(binding.storedName, "Alt+Space");
    EXPECT_EQ(binding.boundName, "Ctrl+Alt+Space");
    EXPECT_EQ(binding.bound, (KeyboardShortcut{49, 0x80000 | 0x40000}));
    EXPECT_EQ(binding.problem, binder_.bindingProblem());
    ASSERT_TRUE(press({"Control_L", "Alt_L", "space"}));
    EXPECT_TRUE(pressedWithin(1));

    constexpr KeyboardShortcut recordedAltSpace{49, 0x80000 | 0x20000};
    preferences_.setData(shortcutKey, archivedDataWithRootObject(recordedAltSpace));
    binder_.rebind();
    EXPECT_EQ(binder_.bindingForKey(shortcutKey).boundName, "Alt+Shift+Space");
}

} // namespace
} // namespace velquin
