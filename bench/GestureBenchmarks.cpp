#include "backends/sim/SimDesktop.h"
#include "fakes/RecordingAnalytics.h"
#include "fakes/RecordingPopover.h"
#include "fakes/RecordingTextCapture.h"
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
    TranslationController controller{{desktop.runLoop, desktop.clock, desktop.log,
                                      desktop.preferences, desktop.pointer, desktop.workspace,
                                      capture, popover, analytics}};
    controller.googleTranslator = std::make_unique<GoogleTranslateByURL>(
        desktop.http, desktop.log, "translate.example", "gtx");
    controller.currentDstLanguageCode = "de";
    const FlagsChangedEvent down{ModifierFlags::Control, KeyCode::LeftControl};
    const FlagsChangedEvent up{0, KeyCode::LeftControl};

    for (auto _ : state) {
        state.PauseTiming();
        desktop.runLoop.runFor(1.0);
        controller.keyboardTapEvent(down);
        desktop.runLoop.runFor(0.1);
        controller.keyboardTapEvent(up);
        desktop.runLoop.runFor(0.1);
        const auto before = desktop.http.requestCount();
        state.ResumeTiming();

        controller.keyboardTapEvent(down);

        state.PauseTiming();
        if (desktop.http.requestCount() != before + 1) {
            state.SkipWithError("no request was made");
        }
        controller.keyboardTapEvent(up);
        desktop.runLoop.runUntilIdle();
        desktop.log.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(gestureToRequest);

} // namespace
} // namespace velquin

BENCHMARK_MAIN();
