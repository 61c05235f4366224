// Stage 1 as the headless runner plays it: the cost of an idle frame (nothing pressed, the
// opening remark done) and how many hit tests one tap on the scene makes.
#include <benchmark/benchmark.h>

#include "Stage01Run.h"
#include "app/PlayDriver.h"
#include "platform/space/Picking.h"

namespace hoshi {
namespace {

using namespace platform;

void BM_Stage01IdleFrame(benchmark::State& state) {
    Stage01Run run;
    for (auto _ : state) run.session->engine.StepFixed();
    state.SetLabel("goal <= 15 us");
}
BENCHMARK(BM_Stage01IdleFrame)->Unit(benchmark::kMicrosecond);

// A tap on the classroom's table (press, release a frame later, settle): the hit tests it
// makes, whoever makes them.
void BM_Stage01TapHitTests(benchmark::State& state) {
    Stage01Run run;
    PlayDriver driver(run.session->engine, run.session->input);
    driver.SetSettle(0);
    std::size_t tests = 0, taps = 0;
    for (auto _ : state) {
        const std::size_t before = HitTestTapCount();
        if (!driver.TapAt({0, -200})) {
            state.SkipWithError("the tap did not run");
            break;
        }
        tests += HitTestTapCount() - before;
        ++taps;
    }
    state.counters["hit_tests_per_tap"] = taps ? static_cast<double>(tests) / static_cast<double>(taps) : 0;
}
BENCHMARK(BM_Stage01TapHitTests)->Unit(benchmark::kMicrosecond)->Iterations(20);

}  // namespace
}  // namespace hoshi
