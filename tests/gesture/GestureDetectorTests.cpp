#include "gesture/GestureFixture.h"

#include <vector>

namespace velquin {
namespace {

using namespace Keys;

constexpr FlagsChangedEvent fnDown{ModifierFlags::Function, fnKeyCode};
constexpr FlagsChangedEvent fnDownHeld{ModifierFlags::Function | ModifierFlags::Control, fnKeyCode};
constexpr FlagsChangedEvent fnUpHeld{ModifierFlags::Control, fnKeyCode};
constexpr FlagsChangedEvent leftControlDownWithFn{ModifierFlags::Control | ModifierFlags::Function,
                                                  KeyCode::LeftControl};
constexpr FlagsChangedEvent leftControlUpWithFn{ModifierFlags::Function, KeyCode::LeftControl};
constexpr FlagsChangedEvent leftOptionDownWithFn{
    ModifierFlags::Control | ModifierFlags::Option | ModifierFlags::Function, KeyCode::LeftOption};
// With the right key held, the left key's release still carries the Control flag.
constexpr FlagsChangedEvent leftControlUpRightHeld{ModifierFlags::Control, KeyCode::LeftControl};
// Released after another key went down under it: Control+T.
constexpr FlagsChangedEvent leftControlUpAfterChord{0, KeyCode::LeftControl, true};

struct Step {
    double after;
    FlagsChangedEvent event;
};

struct DetectorCase {
    const char* name;
    std::vector<Step> steps;
    int gestureStarts;
    int gestureEnds;
    std::vector<std::string> languages;
    std::size_t pastes = 0;
};

class GestureDetectorTest : public GestureFixture,
                            public ::testing::WithParamInterface<DetectorCase> {};

TEST_P(GestureDetectorTest, DecidesFromTheEventStream) {
    const auto& expected = GetParam();
    controller.lastTranslatedText = u"Hallo";
    for (const auto& step : expected.steps) {
        sendAfter(step.after, step.event);
    }
    std::vector<std::string> languages;
    for (std::size_t i = 0; i < desktop.http.requestCount(); ++i) {
        languages.push_back(requestedLanguage(i));
    }
    EXPECT_EQ(capture.elementCaptures, expected.gestureStarts);
    EXPECT_EQ(popover.hides, expected.gestureEnds);
    EXPECT_EQ(languages, expected.languages);
    EXPECT_EQ(capture.pastes.size(), expected.pastes);
}

const DetectorCase detectorCases[] = {
    {"QuickSecondPressStartsReleaseEnds",
     {{1, leftControlDown}, {0.1, leftControlUp}, {0.2, leftControlDown}, {0.5, leftControlUp}},
     1,
     1,
     {"de"}},
    {"ExactlyTheWindowStarts",
     {{1, leftControlDown}, {0.2, leftControlUp}, {0.2, leftControlDown}},
     1,
     0,
     {"de"}},
    {"JustOverTheWindowDoesNot",
     {{1, leftControlDown}, {0.2, leftControlUp}, {0.21, leftControlDown}},
     0,
     0,
     {}},
    {"WindowIsPressToPress",
     {{1, leftControlDown}, {1, leftControlUp}, {0.2, leftControlDown}},
     0,
     0,
     {}},
    {"ThirdQuickPressStartsASecondGesture",
     {{1, leftControlDown},
      {0.1, leftControlUp},
      {0.1, leftControlDown},
      {0.1, leftControlUp},
      {0.1, leftControlDown}},
     2,
     1,
     {"de", "de"}},
    {"EveryIdlePressIsTheNextReference",
     {{1, leftControlDown},
      {0.1, leftControlUp},
      {0.4, leftControlDown},
      {0.1, leftControlUp},
      {0.1, leftControlDown}},
     1,
     0,
     {"de"}},
    {"FirstPressSoonAfterStartUp", {{0.3, leftControlDown}}, 1, 0, {"de"}},
    {"RightControlNeverStarts",
     {{1, rightControlDown}, {0.1, rightControlUp}, {0.1, rightControlDown}},
     0,
     0,
     {}},
    {"LeftTapWhileRightHeld",
     {{1, rightControlDown},
      {0.1, leftControlDown},
      {0.1, leftControlUpRightHeld},
      {0.1, rightControlUp},
      {0.1, leftControlDown},
      {0.1, leftControlUp}},
     1,
     1,
     {"de"}},
    {"AQuickPressAfterAChordDoesNotStart",
     {{1, leftControlDown}, {0.1, leftControlUpAfterChord}, {0.1, leftControlDown}},
     0,
     0,
     {}},
    {"TwoQuickChordsDoNotStart",
     {{1, leftControlDown},
      {0.1, leftControlUpAfterChord},
      {0.1, leftControlDown},
      {0.1, leftControlUpAfterChord}},
     0,
     0,
     {}},
    {"AChordThenADoubleTapStarts",
     {{1, leftControlDown},
      {0.1, leftControlUpAfterChord},
      {0.1, leftControlDown},
      {0.1, leftControlUp},
      {0.1, leftControlDown}},
     1,
     0,
     {"de"}},
    {"AChordEndingTheGestureEndsIt",
     {{1, leftControlDown},
      {0.1, leftControlUp},
      {0.1, leftControlDown},
      {0.1, leftControlUpAfterChord}},
     1,
     1,
     {"de"}},
    {"FnDownAndUpDuringGestureTranslateAgain",
     {{1, leftControlDown},
      {0.1, leftControlUp},
      {0.1, leftControlDown},
      {0.1, fnDownHeld},
      {0.1, fnUpHeld}},
     3,
     0,
     {"de", "fr", "de"}},
    {"FnHeldBeforeGestureChoosesAlternative",
     {{1, fnDown},
      {0.1, leftControlDownWithFn},
      {0.1, leftControlUpWithFn},
      {0.1, leftControlDownWithFn}},
     1,
     0,
     {"fr"}},
    {"LeftOptionPastesOnDownOnly",
     {{1, leftControlDown},
      {0.1, leftControlUp},
      {0.1, leftControlDown},
      {0.1, leftOptionDown},
      {0.1, leftOptionUp},
      {0.1, rightOptionDown}},
     1,
     0,
     {"de"},
     1},
    {"LeftOptionWhileIdleDoesNothing", {{1, leftOptionDown}}, 0, 0, {}, 0},
    {"OptionWithFnTranslatesThenPastes",
     {{1, leftControlDown},
      {0.1, leftControlUp},
      {0.1, leftControlDown},
      {0.1, fnDownHeld},
      {0, leftOptionDownWithFn}},
     3,
     0,
     {"de", "fr", "fr"},
     1},
    {"ReleaseWithFnHeldTranslatesThenEnds",
     {{1, leftControlDown},
      {0.1, leftControlUp},
      {0.1, leftControlDown},
      {0.1, fnDownHeld},
      {0.1, leftControlUpWithFn}},
     3,
     1,
     {"de", "fr", "fr"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, GestureDetectorTest, ::testing::ValuesIn(detectorCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

using GestureDetectorClockTest = GestureFixture;

TEST_F(GestureDetectorClockTest, ClockSetBackCountsAsQuick) {
    sendAfter(1, Keys::leftControlDown);
    sendAfter(5, Keys::leftControlUp);
    desktop.clock.setNow(desktop.clock.now() - 3600);
    send(Keys::leftControlDown);
    EXPECT_TRUE(controller.controlIsDoublePressed);
    EXPECT_EQ(capture.elementCaptures, 1);
}

TEST_F(GestureDetectorClockTest, ReleaseEndsTheGestureAndCancelsTheRequest) {
    startGesture();
    ASSERT_EQ(desktop.http.requestCount(), 1u);
    sendAfter(0.2, Keys::leftControlUp);
    EXPECT_FALSE(controller.controlIsDoublePressed);
    EXPECT_TRUE(desktop.http.wasCancelled(0));
}

class RecordingFnKeyObserver final : public FnKeyObserver {
public:
    void fnKeyPressed() override { calls.push_back("pressed"); }
    void fnKeyReleased() override { calls.push_back("released"); }
    std::vector<std::string> calls;
};

TEST_F(GestureDetectorClockTest, FnGoesToTheTypingWindowOnlyOnceItExists) {
    sendAfter(1, fnDown);
    sendAfter(0.1, Keys::leftOptionUp);
    EXPECT_FALSE(controller.fnIsPressed);

    RecordingFnKeyObserver spotlight;
    controller.spotlight = &spotlight;
    sendAfter(1, fnDown);
    sendAfter(0.1, fnDown);
    sendAfter(0.1, Keys::leftOptionUp);
    sendAfter(0.1, Keys::leftOptionUp);
    EXPECT_EQ(spotlight.calls, (std::vector<std::string>{"pressed", "pressed", "released"}));
    EXPECT_EQ(capture.elementCaptures, 0);
    EXPECT_EQ(desktop.http.requestCount(), 0u);
}

} // namespace
} // namespace velquin
