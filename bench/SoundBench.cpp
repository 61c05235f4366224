// The sound manager's frame at its busiest: fifteen effects sounding and twenty requests
// waiting, on the silent backend. The goal is 5 µs of the frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/Registration.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Time.h"
#include "platform/frame/Engine.h"
#include "sound/SoundManager.h"

namespace {

using namespace hoshi;
using namespace hoshi::platform;
namespace fs = std::filesystem;

// Gives each channel a looping effect and lines up twenty other names behind them, so every timed
// iteration meets the same load. Update is called directly, which keeps the rest of the engine's
// frame out of the figure.
void BM_SoundManagerBusyFrame(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / "hoshi-sound-bench";
    fs::create_directories(dir);
    std::string table = "{", se = "[";
    // fx0 takes no leading comma, so both lists are valid JSON once closed below.
    for (int i = 0; i < 40; ++i) {
        const std::string name = "fx" + std::to_string(i);
        std::ofstream(dir / (name + ".ogg")) << "x";
        table += (i ? "," : "") + std::string("\"") + name + "\": {\"file\": \"" + name +
                 ".ogg\", \"kind\": \"effect\", \"loop\": true, \"volume\": 1, \"length\": 1}";
        se += (i ? "," : "") + std::string("\"") + name + "\"";
    }
    std::ofstream(dir / "cues.json") << table << "}";
    std::ofstream(dir / "se.json") << se << "]";
    std::ofstream(dir / "bgm.json") << "[]";

    RegisterAllTypes();
    Engine engine{EngineOptions{dir.string()}};
    Audio audio(CueTable::Load((dir / "cues.json").string()), std::make_unique<SilentAudioBackend>());
    engine.AddSystem(&audio);
    SoundManager& sound = SoundManager::Instance();
    engine.StepFixed();
    // One request per step, so each gets a frame of its own.
    for (int i = 0; i < SoundManager::SE_CHANNEL_NUM; ++i) {
        sound.playSE("fx" + std::to_string(i));
        engine.StepFixed();
    }
    std::vector<std::string> waiting;
    for (int i = 0; i < 20; ++i) waiting.push_back("fx" + std::to_string(20 + i));
    for (const std::string& name : waiting) sound.playSE(name);
    // The timed loop bypasses the engine, so the frame time is set by hand.
    Time::deltaTime = 1.0f / 60;
    std::size_t next = 0;
    // Each frame drops the request at the head; one new request a frame keeps the queue at 20.
    for (auto _ : state) {
        sound.Update();
        sound.playSE(waiting[next]);
        // The name added is the one just dropped: fx20 leaves the head and rejoins at the tail,
        // then fx21; after fx39 the index wraps to 0.
        next = (next + 1) % waiting.size();
    }
    state.counters["queue"] = static_cast<double>(sound.Requests().size());
    engine.Scenes().TearDownAll();
    // audio is declared after the engine and so destroyed first; the engine must let go of it
    // before that.
    engine.RemoveSystem(&audio);
    fs::remove_all(dir);
}
BENCHMARK(BM_SoundManagerBusyFrame);

}  // namespace
