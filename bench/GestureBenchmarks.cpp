#include "backends/sim/SimDesktop.h"
#include "backends/sim/SimPlatformInstallation.h"
#include "capture/AccessibilityManager.h"
#include "fakes/GestureKeys.h"
#include "fakes/RecordingAnalytics.h"
#include "fakes/RecordingPopover.h"
#include "fakes/RecordingTextCapture.h"
#include "fakes/SimulatedControllerServices.h"
#include "gesture/TranslationController.h"

#include <benchmark/benchmark.h>

namespace velquin {
namespace {

// One gesture on the simulated desktop, from the second Control press to the request handed to
// the HTTP session; the release and the cancelled request's completion are outside the timing.
void gestureToRequest(benchmark::State& state) {
    SimDesktop desktop;
    RecordingTextCapture capture;
    RecordingPopover popover;
    RecordingAnalytics analytics;
    capture.textUnderPointer = u"The quick brown fox jumps over the lazy dog";
    TranslationController controller{
        simulatedControllerServices(desktop, capture, popover, analytics)};
    controller.googleTranslator = std::make_unique<GoogleTranslateByURL>(
        desktop.http, desktop.log, "translate.example", "gtx");
    controller.currentDstLanguageCode = "de";

    for (auto _ : state) {
        state.PauseTiming();
        leadIntoGesture(desktop.runLoop, tapsInto(controller));
        const auto before = desktop.http.requestCount();
        state.ResumeTiming();

        controller.keyboardTapEvent(Keys::leftControlDown);

        state.PauseTiming();
        if (desktop.http.requestCount() != before + 1) {
            state.SkipWithError("no request was made");
        }
        controller.keyboardTapEvent(Keys::leftControlUp);
        desktop.runLoop.runUntilIdle();
        desktop.log.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(gestureToRequest);

// One capture on the simulated desktop with a word selected in an editor whose document has
// `state.range(0)` characters, and what it asked of the editor. The simulation copies the whole
// document at each read of it, so the time of a long one includes that copy.
void captureInDocument(benchmark::State& state) {
    SimDesktop desktop;
    SimPlatformInstallation platform{desktop};
    auto& editor = desktop.accessibility.addApplication(101, u"Editor");
    editor.addEditMenus();
    const auto size = static_cast<std::size_t>(state.range(0));
    std::u16string document = u"Hello world ";
    document.resize(size, u'x');
    editor.setDocument(document, 6, 5);
    auto& window = editor.addWindow(u"Untitled", {{100, 100}, {800, 600}});
    editor.addTextView(window, {{120, 150}, {700, 500}}, true);
    desktop.accessibility.setFocusedApplication(&editor);
    desktop.pointer.moveTo({300, 600});

    for (auto _ : state) {
        state.PauseTiming();
        desktop.accessibility.forgetQueries();
        state.ResumeTiming();
        const auto text = AccessibilityManager::getStringForCurrentUIElement();
        benchmark::DoNotOptimize(text);
        if (text != u"world") {
            state.SkipWithError("captured something else");
        }
    }
    state.counters["queries"] = static_cast<double>(desktop.accessibility.queryCount());
    state.counters["value units read"] = static_cast<double>(editor.queries().valueUnitsRead);
}
BENCHMARK(captureInDocument)->Arg(1024)->Arg(5 * 1024 * 1024);

} // namespace
} // namespace velquin

BENCHMARK_MAIN();
