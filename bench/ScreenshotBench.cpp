// A headless screenshot of stage 1, 8 s in, whole and in its parts: drawing the frame on the
// software renderer, and writing the drawn frame to a PNG.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "Stage01Run.h"
#include "platform/device/ScreenCapture.h"

namespace hoshi {
namespace {

using namespace platform;

std::string ShotPath(const Stage01Run& run) { return (run.data / "shot.png").string(); }

// What the play command `screenshot` costs: a capture asked for, and the frame that takes it.
void BM_Stage01Screenshot(benchmark::State& state) {
    Stage01Run run;
    const std::string path = ShotPath(run);
    for (auto _ : state) {
        ScreenCapture::RequestCapture(path);
        run.session->engine.StepFixed();
    }
    state.counters["png_bytes"] = static_cast<double>(std::filesystem::file_size(path));
    state.SetLabel("goal <= 15 ms");
}
BENCHMARK(BM_Stage01Screenshot)->Unit(benchmark::kMillisecond);

void BM_Stage01DrawFrame(benchmark::State& state) {
    Stage01Run run;
    for (auto _ : state) {
        run.session->render.DrawScenes();
        run.renderer->EndFrame();
    }
}
BENCHMARK(BM_Stage01DrawFrame)->Unit(benchmark::kMillisecond);

void BM_Stage01WritePng(benchmark::State& state) {
    Stage01Run run;
    const std::string path = ShotPath(run);
    run.session->render.DrawScenes();
    for (auto _ : state) {
        if (!run.renderer->SaveScreenshot(path)) {
            state.SkipWithError("the screenshot was not written");
            break;
        }
    }
    run.renderer->EndFrame();
}
BENCHMARK(BM_Stage01WritePng)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hoshi
