// Stage 1 as the headless runner plays it: the cost of an idle frame (nothing pressed, the
// opening remark done) and how many hit tests one tap on the scene makes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/PlayDriver.h"
#include "app/Registration.h"
#include "app/Session.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/SurfaceRenderer.h"
#include "platform/settings/Folders.h"
#include "platform/settings/Settings.h"
#include "platform/space/Picking.h"

namespace hoshi {
namespace {

using namespace platform;
namespace fs = std::filesystem;

struct Stage01Run {
    fs::path data = fs::temp_directory_path() / "hoshi-bench-stage01";
    std::unique_ptr<SurfaceRenderer> renderer;
    std::unique_ptr<Session> session;

    Stage01Run() {
        fs::remove_all(data);
        Folders::SetData(data);
        Folders::SetAssets(std::string(HOSHI_SOURCE_DIR) + "/content");
        Settings::Load(Folders::Assets());
        PrefStore::SetDefault(PrefStore::Open(data / PrefStore::kFileName));
        RegisterAllTypes();
        renderer = std::make_unique<SurfaceRenderer>(RenderConfig{(Folders::Assets() / "sprites").string(),
                                                                  "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"});
        EngineOptions options;
        options.assets_dir = Folders::Assets().string();
        session = std::make_unique<Session>(options, true, *renderer);
        session->engine.Scenes().LoadNow("Stage01");
        session->engine.RunFor(8);  // past the fade-in, to where the player looks around
    }
    ~Stage01Run() {
        session.reset();
        PrefStore::SetDefault(nullptr);
        fs::remove_all(data);
    }
};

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
