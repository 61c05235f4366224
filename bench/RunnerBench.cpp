// The headless runner as a whole process, from exec to exit: starting to the first frame of a
// scene, and stage 1's playthrough with its screenshots left out (its script less the
// `screenshot` lines; the clear report goes to a closed local port). docs/ARCHITECTURE.md,
// "Engine costs", has the comparisons these stand for.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs the game with `extra` arguments once per iteration; `fresh`: each time on a new data
// folder (whose preference store is created and flushed to disk), else on the one the first
// run made, as a player's second start.
void RunGame(benchmark::State& state, const std::vector<std::string>& extra, bool fresh) {
    const std::string data = (fs::temp_directory_path() / "hoshi-bench-runner").string();
    std::vector<std::string> args = {HOSHI_BINARY, "--headless", "--assets", std::string(HOSHI_SOURCE_DIR) + "/content",
                                     "--data-dir", data};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    fs::remove_all(data);
    for (auto _ : state) {
        if (fresh) {
            state.PauseTiming();
            fs::remove_all(data);
            state.ResumeTiming();
        }
        pid_t pid = 0;
        int status = 0;
        if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) != 0 || waitpid(pid, &status, 0) != pid ||
            status != 0) {
            state.SkipWithError("the runner did not start or did not end cleanly");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&quiet);
    fs::remove_all(data);
}

void BM_HeadlessRunnerToFirstFrame(benchmark::State& state, const char* scene, const char* goal) {
    RunGame(state, {"--scene", scene, "--seconds", "0"}, false);
    state.SetLabel(goal);
}
// The warm-up run makes the data folder the timed runs start on.
BENCHMARK_CAPTURE(BM_HeadlessRunnerToFirstFrame, Demo, "Demo", "goal < 100 ms")
    ->Unit(benchmark::kMillisecond)
    ->MinWarmUpTime(0.2)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_HeadlessRunnerToFirstFrame, Stage01, "Stage01", "goal <= 0.2 x the peer's wall time")
    ->Unit(benchmark::kMillisecond)
    ->MinWarmUpTime(0.2)
    ->UseRealTime();

void BM_Stage01PlaythroughWithoutScreenshots(benchmark::State& state) {
    std::ifstream in(std::string(HOSHI_SOURCE_DIR) + "/tests/play/stage01.play");
    std::ostringstream script;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("screenshot", 0) != 0) script << line << '\n';
    const std::string path = (fs::temp_directory_path() / "hoshi-bench-stage01-noshots.play").string();
    std::ofstream(path) << script.str();
    RunGame(state, {"--scene", "Stage01", "--script", path, "--server", "http://127.0.0.1:9/"}, true);
    fs::remove(path);
    // Game time over wall time: the script plays about 37 s of stage 1.
    state.SetLabel("goal >= 500 x real time (<= 74 ms)");
}
BENCHMARK(BM_Stage01PlaythroughWithoutScreenshots)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
