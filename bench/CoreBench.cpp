// Engine core figures: loading a 500-object scene file with references and event slots, and a
// headless frame of such a scene with 200 routines waiting.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "app/Registration.h"
#include "platform/frame/Engine.h"
#include "platform/log/Debug.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/SceneObject.h"

namespace {

using namespace hoshi::platform;

// A stand-in for a stage component: references, a list, an event slot and an operation.
class BenchPart : public Component {
public:
    SceneObject* other = nullptr;
    BenchPart* peer = nullptr;
    std::vector<SceneObject*> list;
    EventSlot on_tap;
    int waits = 0;
    int hits = 0;

    static void Describe(TypeBuilder<BenchPart>& t) {
        t.field("other", &BenchPart::other);
        t.field("peer", &BenchPart::peer);
        t.field("list", &BenchPart::list);
        t.field("on_tap", &BenchPart::on_tap);
        t.field("waits", &BenchPart::waits);
        t.op("Hit", &BenchPart::Hit);
    }
    void Hit() { ++hits; }
    Routine StartAsync() override {
        for (int i = 0; i < waits; ++i) {
            for (;;) co_await WaitSeconds{1000};
        }
    }
};

// 25 rooms of 20 objects: every object has a part pointing at a sibling and its room.
std::string BigScene(int waiting) {
    std::string s = R"({"objects": [)";
    int n = 0;
    for (int room = 0; room < 25; ++room) {
        if (room) s += ",";
        s += R"({"name": "Room)" + std::to_string(room) + R"(", "children": [)";
        for (int i = 0; i < 19; ++i) {
            if (i) s += ",";
            const std::string me = "Room" + std::to_string(room) + "/Obj" + std::to_string(i);
            const std::string sib = "@Room" + std::to_string(room) + "/Obj" + std::to_string((i + 1) % 19);
            s += R"({"name": "Obj)" + std::to_string(i) + R"(", "pos": [1, 2, 3], "size": [80, 40], "components": [)";
            s += R"({"type": "BenchPart", "waits": )" + std::to_string(n++ < waiting ? 1 : 0) + R"(, "other": ")" + sib +
                 R"(", "peer": ")" + sib + R"(#BenchPart", "list": ["@Room)" + std::to_string(room) + R"(", ")" + sib +
                 R"("], "on_tap": [{"target": ")" + sib + R"(", "op": "Hit"}]}]})";
        }
        s += "]}";
    }
    return s + "]}";
}

struct BenchContent {
    std::filesystem::path dir;
    explicit BenchContent(int waiting) {
        dir = std::filesystem::temp_directory_path() / ("hoshi-bench-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir / "scenes");
        std::ofstream(dir / "scenes" / "Big.json") << BigScene(waiting);
        static bool registered = [] {
            hoshi::RegisterAllTypes();
            TypeRegistry::Global().Add<BenchPart>("BenchPart");
            Debug::SetConsole(Debug::Console::None);
            return true;
        }();
        (void)registered;
    }
    ~BenchContent() { std::filesystem::remove_all(dir); }
};

void BM_LoadScene500(benchmark::State& state) {
    BenchContent content(0);
    for (auto _ : state) {
        SceneLoader loader(content.dir.string());  // a fresh loader reads and parses the file again
        auto scene = loader.LoadScene("Big");
        benchmark::DoNotOptimize(scene.get());
    }
    state.SetLabel("500 objects with references and event slots; goal < 5 ms");
}
BENCHMARK(BM_LoadScene500)->Unit(benchmark::kMillisecond);

// A stage loaded again by the same scene manager: the file was parsed the first time and is
// kept, so this is the cost of building the objects alone.
void BM_LoadScene500Again(benchmark::State& state) {
    BenchContent content(0);
    SceneLoader loader(content.dir.string());
    loader.LoadScene("Big");
    for (auto _ : state) {
        auto scene = loader.LoadScene("Big");
        benchmark::DoNotOptimize(scene.get());
    }
    state.SetLabel("the same 500 objects, file already parsed");
}
BENCHMARK(BM_LoadScene500Again)->Unit(benchmark::kMillisecond);

void BM_HeadlessFrame500With200Routines(benchmark::State& state) {
    BenchContent content(200);
    Engine engine(EngineOptions{content.dir.string()});
    engine.Scenes().LoadNow("Big");
    engine.StepFixed();
    for (auto _ : state) engine.StepFixed();
    state.counters["routines"] = static_cast<double>(engine.Routines().ActiveCount());
    state.SetLabel("goal < 50 us");
}
BENCHMARK(BM_HeadlessFrame500With200Routines)->Unit(benchmark::kMicrosecond);

}  // namespace
