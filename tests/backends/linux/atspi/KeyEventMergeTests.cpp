#include "backends/linux/atspi/AtspiKeyStroke.h"
#include "backends/linux/atspi/MergedKeyEvents.h"
#include "backends/sim/SimLog.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <list>
#include <vector>

namespace velquin {

// Found by the comparisons of vectors of events, which look in the type's namespace.
bool operator==(const FlagsChangedEvent& a, const FlagsChangedEvent& b) {
    return a.modifierFlags == b.modifierFlags && a.keyCode == b.keyCode &&
           a.endsChord == b.endsChord;
}

void PrintTo(const FlagsChangedEvent& event, std::ostream* out) {
    *out << "{0x" << std::hex << event.modifierFlags << std::dec << ", " << event.keyCode
         << (event.endsChord ? ", chord}" : "}");
}

namespace {

constexpr std::uint64_t Control = ModifierFlags::Control;
constexpr std::uint64_t Option = ModifierFlags::Option;
constexpr std::uint32_t controlL = 37;
constexpr std::uint32_t controlR = 105;
constexpr std::uint32_t altL = 64;
constexpr std::uint32_t keyT = 28;

// A source the test speaks for.
class FakeSource final : public KeyTransitionSource {
public:
    std::unique_ptr<EventMonitor> addKeyTransitionListener(KeyTransitionHandler handler) override {
        if (refuses) {
            return nullptr;
        }
        handler_ = std::move(handler);
        return std::make_unique<EventMonitor>();
    }
    void tell(const KeyTransition& transition) const {
        if (handler_) {
            handler_(transition);
        }
    }
    bool refuses = false;

private:
    KeyTransitionHandler handler_;
};

enum Source { x11, bus };

struct Step {
    Source source;
    int atMs;
    KeyTransition transition;
};

KeyTransition down(std::uint32_t keycode, std::uint32_t keySym) {
    return {keycode, keySym, true, false};
}
KeyTransition up(std::uint32_t keycode, std::uint32_t keySym) {
    return {keycode, keySym, false, false};
}

struct Heard {
    std::vector<FlagsChangedEvent> global;
    std::vector<FlagsChangedEvent> local;
};

Heard heardFrom(const std::vector<Step>& steps) {
    SimLog log;
    FakeSource sources[2];
    std::chrono::milliseconds now{0};
    MergedKeyEvents keys(log, {&sources[x11], &sources[bus]}, "Super_R", [&now] { return now; });
    Heard heard;
    const auto global = keys.addGlobalMonitorForFlagsChanged(
        [&heard](const FlagsChangedEvent& event) { heard.global.push_back(event); });
    const auto local = keys.addLocalMonitorForFlagsChanged(
        [&heard](const FlagsChangedEvent& event) { heard.local.push_back(event); });
    for (const auto& step : steps) {
        now = std::chrono::milliseconds(step.atMs);
        sources[step.source].tell(step.transition);
    }
    return heard;
}

// The left Control key's double tap, as the gesture detector is to hear it.
const std::vector<FlagsChangedEvent> doubleTap{
    {Control, KeyCode::LeftControl}, {0, KeyCode::LeftControl}, {Control, KeyCode::LeftControl}};

TEST(KeyEventMergeTest, EachSourceAloneAndBothTogetherGiveTheSameStream) {
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::vector<FlagsChangedEvent> expected;
    };
    const auto ctrl = XK_Control_L;
    const Case cases[] = {
        {"a native window: the bus alone",
         {{bus, 0, down(controlL, ctrl)},
          {bus, 90, up(controlL, ctrl)},
          {bus, 200, down(controlL, ctrl)}},
         doubleTap},
        {"an XWayland window without accessibility: X11 alone",
         {{x11, 0, down(controlL, ctrl)},
          {x11, 90, up(controlL, ctrl)},
          {x11, 200, down(controlL, ctrl)}},
         doubleTap},
        {"an XWayland GTK window: X11 first, the bus 2 ms later",
         {{x11, 0, down(controlL, ctrl)},
          {bus, 2, down(controlL, ctrl)},
          {x11, 90, up(controlL, ctrl)},
          {bus, 92, up(controlL, ctrl)},
          {x11, 200, down(controlL, ctrl)},
          {bus, 202, down(controlL, ctrl)}},
         doubleTap},
        {"the bus first",
         {{bus, 0, down(controlL, ctrl)},
          {x11, 1, down(controlL, ctrl)},
          {bus, 90, up(controlL, ctrl)},
          {x11, 91, up(controlL, ctrl)},
          {bus, 200, down(controlL, ctrl)},
          {x11, 201, down(controlL, ctrl)}},
         doubleTap},
        {"a quick tap whose echoes come after the key's next transition",
         {{x11, 0, down(controlL, ctrl)},
          {x11, 20, up(controlL, ctrl)},
          {bus, 25, down(controlL, ctrl)},
          {bus, 26, up(controlL, ctrl)},
          {x11, 60, down(controlL, ctrl)},
          {bus, 63, down(controlL, ctrl)}},
         doubleTap},
        {"a press X11 alone heard is no echo waited for a second later",
         {{x11, 0, down(controlL, ctrl)},
          {x11, 90, up(controlL, ctrl)},
          {bus, 1000, down(controlL, ctrl)}},
         {{Control, KeyCode::LeftControl},
          {0, KeyCode::LeftControl},
          {Control, KeyCode::LeftControl}}},
        {"a chord: Control+T, its release marked",
         {{bus, 0, down(controlL, ctrl)},
          {x11, 1, down(controlL, ctrl)},
          {bus, 50, down(keyT, 't')},
          {x11, 51, down(keyT, 't')},
          {bus, 80, up(keyT, 't')},
          {x11, 81, up(keyT, 't')},
          {bus, 120, up(controlL, ctrl)},
          {x11, 121, up(controlL, ctrl)}},
         {{Control, KeyCode::LeftControl}, {0, KeyCode::LeftControl, true}}},
        {"Alt from Qt: no key string and a key code the registry names by its place",
         {{bus, 0, down(controlL, ctrl)},
          {bus, 100, keyTransitionOf({true, 0, altL, ""}, false)},
          {bus, 150, keyTransitionOf({false, 0, altL, ""}, false)}},
         {{Control, KeyCode::LeftControl},
          {Control | Option, KeyCode::LeftOption},
          {Control, KeyCode::LeftOption}}},
        {"Alt under Shift names itself Meta",
         {{bus, 0, keyTransitionOf({true, XK_Meta_L, altL, ""}, false)},
          {bus, 50, keyTransitionOf({false, XK_Meta_L, altL, ""}, false)}},
         {{Option, KeyCode::LeftOption}, {0, KeyCode::LeftOption}}},
        {"the right Control key keeps its own code",
         {{bus, 0, keyTransitionOf({true, XK_Control_R, controlR, "Control_R"}, false)},
          {bus, 50, keyTransitionOf({false, XK_Control_R, controlR, "Control_R"}, false)}},
         {{Control, KeyCode::RightControl}, {0, KeyCode::RightControl}}},
        {"key repeats from both sources change nothing",
         {{bus, 0, down(controlL, ctrl)},
          {x11, 1, down(controlL, ctrl)},
          {bus, 500, down(controlL, ctrl)},
          {x11, 501, down(controlL, ctrl)},
          {bus, 530, down(controlL, ctrl)},
          {x11, 700, up(controlL, ctrl)},
          {bus, 702, up(controlL, ctrl)}},
         {{Control, KeyCode::LeftControl}, {0, KeyCode::LeftControl}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto heard = heardFrom(c.steps);
        EXPECT_EQ(heard.global, c.expected);
        EXPECT_TRUE(heard.local.empty());
    }
}

TEST(KeyEventMergeTest, KeysOfThisProcessReachTheLocalMonitorsOnly) {
    KeyTransition press = down(controlL, XK_Control_L);
    press.local = true;
    KeyTransition release = up(controlL, XK_Control_L);
    release.local = true;
    const auto heard = heardFrom({{bus, 0, press}, {bus, 50, release}});
    EXPECT_TRUE(heard.global.empty());
    EXPECT_EQ(heard.local, (std::vector<FlagsChangedEvent>{{Control, KeyCode::LeftControl},
                                                           {0, KeyCode::LeftControl}}));
}

TEST(KeyEventMergeTest, MonitorsAreRefusedOnlyWhenNoSourceCanListen) {
    SimLog log;
    FakeSource refusing;
    refusing.refuses = true;
    FakeSource listening;
    MergedKeyEvents oneListens(log, {&refusing, &listening}, "",
                               [] { return std::chrono::milliseconds(0); });
    EXPECT_NE(oneListens.addGlobalMonitorForFlagsChanged([](const FlagsChangedEvent&) {}), nullptr);
    MergedKeyEvents noneListens(log, {&refusing}, "", [] { return std::chrono::milliseconds(0); });
    EXPECT_EQ(noneListens.addGlobalMonitorForFlagsChanged([](const FlagsChangedEvent&) {}),
              nullptr);
}

} // namespace
} // namespace velquin
