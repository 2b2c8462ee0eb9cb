#include "backends/linux/x11/ModifierKeyTracker.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velquin {
namespace {

constexpr std::uint64_t Control = ModifierFlags::Control;
constexpr std::uint64_t Option = ModifierFlags::Option;
constexpr std::uint64_t Fn = ModifierFlags::Function;

// Keycodes of a usual pc105 keyboard.
constexpr std::uint32_t controlL = 37, controlR = 105, altL = 64, altGr = 108, superR = 134,
                        shiftL = 50, letterA = 38;

ModifierKeyTracker trackerWithUsualKeyboard() {
    ModifierKeyTracker tracker(XK_Super_R);
    std::vector<std::uint32_t> keySyms(ModifierKeyTracker::keycodeCount, 0);
    keySyms[controlL] = XK_Control_L;
    keySyms[controlR] = XK_Control_R;
    keySyms[altL] = XK_Alt_L;
    keySyms[altGr] = XK_ISO_Level3_Shift;
    keySyms[superR] = XK_Super_R;
    keySyms[shiftL] = XK_Shift_L;
    keySyms[letterA] = XK_a;
    tracker.setKeyboardMap(keySyms);
    return tracker;
}

struct Step {
    bool press;
    std::uint32_t keycode;
};

std::vector<std::string> run(ModifierKeyTracker& tracker, const std::vector<Step>& steps) {
    std::vector<std::string> events;
    for (const auto& step : steps) {
        const auto event = step.press ? tracker.press(step.keycode) : tracker.release(step.keycode);
        events.push_back(event ? std::to_string(event->modifierFlags) + "/" +
                                     std::to_string(event->keyCode) +
                                     (event->endsChord ? " chord" : "")
                               : "-");
    }
    return events;
}

std::string e(std::uint64_t flags, std::uint16_t keyCode) {
    return std::to_string(flags) + "/" + std::to_string(keyCode);
}

// The release of a modifier another key went down under.
std::string chord(std::uint64_t flags, std::uint16_t keyCode) {
    return e(flags, keyCode) + " chord";
}

TEST(ModifierKeyTrackerTest, MapsKeysAndFlagsAndDropsEventsThatChangeNothing) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"double left Control with xdotool's second releases",
         {{true, controlL},
          {false, controlL},
          {false, controlL},
          {true, controlL},
          {false, controlL},
          {false, controlL}},
         {e(Control, 59), e(0, 59), "-", e(Control, 59), e(0, 59), "-"}},
        {"a held key's repeated presses",
         {{true, controlL}, {true, controlL}, {false, controlL}},
         {e(Control, 59), "-", e(0, 59)}},
        {"right Control keeps the flag on the left key's release",
         {{true, controlR}, {true, controlL}, {false, controlL}, {false, controlR}},
         {e(Control, 62), e(Control, 59), e(Control, 59), e(0, 62)}},
        {"Option from Alt_L and AltGr, under Control",
         {{true, controlL}, {true, altL}, {false, altL}, {true, altGr}, {false, altGr}},
         {e(Control, 59), e(Control | Option, 58), e(Control, 58), e(Control | Option, 61),
          e(Control, 61)}},
        {"the configured key is fn, and Shift changes carry it",
         {{true, superR}, {true, shiftL}, {false, shiftL}, {false, superR}},
         {e(Fn, 63), e(Fn | 0x20000, 56), e(Fn, 56), e(0, 63)}},
        {"keys that are not modifiers, and unmapped keys",
         {{true, letterA}, {false, letterA}, {true, 200}, {false, 300}},
         {"-", "-", "-", "-"}},
        {"Ctrl+Alt+A as xdotool types it: both modifiers were part of a chord",
         {{true, controlL},
          {true, altL},
          {true, letterA},
          {false, controlL},
          {false, altL},
          {false, controlL},
          {false, altL},
          {false, letterA}},
         {e(Control, 59), e(Control | Option, 58), "-", chord(Option, 59), chord(0, 58), "-", "-",
          "-"}},
        {"a modifier pressed after the other key went down, and the next press, are no chord",
         {{true, controlL},
          {true, letterA},
          {true, altL},
          {false, altL},
          {false, controlL},
          {true, controlL},
          {false, controlL}},
         {e(Control, 59), "-", e(Control | Option, 58), e(Control, 58), chord(0, 59),
          e(Control, 59), e(0, 59)}},
    };
    for (const auto& c : cases) {
        auto tracker = trackerWithUsualKeyboard();
        EXPECT_EQ(run(tracker, c.steps), c.events) << c.name;
    }
}

TEST(ModifierKeyTrackerTest, KeysHeldWhenTrackingStartsCountInFlagsAndRelease) {
    auto tracker = trackerWithUsualKeyboard();
    std::bitset<ModifierKeyTracker::keycodeCount> pressed;
    pressed.set(controlR);
    pressed.set(letterA);
    tracker.setPressedKeys(pressed);
    EXPECT_EQ(run(tracker, {{true, altL}, {false, controlR}, {false, letterA}}),
              (std::vector<std::string>{e(Control | Option, 58), e(Option, 62), "-"}));
}

TEST(ModifierKeyTrackerTest, NoFnKeyLeavesSuperAsCommand) {
    ModifierKeyTracker tracker(0);
    std::vector<std::uint32_t> keySyms(ModifierKeyTracker::keycodeCount, 0);
    keySyms[superR] = XK_Super_R;
    tracker.setKeyboardMap(keySyms);
    EXPECT_EQ(run(tracker, {{true, superR}}), std::vector<std::string>{e(0x100000, 54)});
}

} // namespace
} // namespace velquin
