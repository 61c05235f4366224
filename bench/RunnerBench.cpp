// The headless runner as a whole process, from exec to exit: starting to the first frame of a
// scene, and stage 1's playthrough with its screenshots left out (its script less the
// `screenshot` lines; the clear report goes to a closed local port), and what a screenshot
// adds to a run. docs/ARCHITECTURE.md, "Engine costs", has the comparisons these stand for.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

const std::string& DataDir() {
    static const std::string data = (fs::temp_directory_path() / "hoshi-bench-runner").string();
    return data;
}

// One run of the game with `extra` arguments, from spawn to exit, in seconds; negative when it
// did not start or did not end cleanly.
double TimeOneRun(const std::vector<std::string>& extra) {
    std::vector<std::string> args = {HOSHI_BINARY, "--headless", "--assets", std::string(HOSHI_SOURCE_DIR) + "/content",
                                     "--data-dir", DataDir()};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int status = 0;
    const bool clean = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) == 0 &&
                       waitpid(pid, &status, 0) == pid && status == 0;
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    posix_spawn_file_actions_destroy(&quiet);
    return clean ? took.count() : -1;
}

// Runs the game with `extra` arguments once per iteration; `fresh`: each time on a new data
// folder (whose preference store is created and flushed to disk), else on the one the first
// run made, as a player's second start.
void RunGame(benchmark::State& state, const std::vector<std::string>& extra, bool fresh) {
    fs::remove_all(DataDir());
    for (auto _ : state) {
        if (fresh) {
            state.PauseTiming();
            fs::remove_all(DataDir());
            state.ResumeTiming();
        }
        if (TimeOneRun(extra) < 0) {
            state.SkipWithError("the runner did not start or did not end cleanly");
            break;
        }
    }
    fs::remove_all(DataDir());
}

// Writes a play script into the temporary folder and gives its path.
std::string WriteScript(const std::string& name, const std::string& text) {
    const std::string path = (fs::temp_directory_path() / name).string();
    std::ofstream(path) << text;
    return path;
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
    const std::string path = WriteScript("hoshi-bench-stage01-noshots.play", script.str());
    RunGame(state, {"--scene", "Stage01", "--script", path, "--server", "http://127.0.0.1:9/"}, true);
    fs::remove(path);
    // Game time over wall time: the script plays about 37 s of stage 1.
    state.SetLabel("goal >= 500 x real time (<= 74 ms)");
}
BENCHMARK(BM_Stage01PlaythroughWithoutScreenshots)->Unit(benchmark::kMillisecond)->UseRealTime();

// What one more screenshot costs a whole run: the same run of stage 1 with eleven shots and
// with one, back to back, each iteration timing the difference over ten. Unlike
// BM_Stage01Screenshot's tight loop, each shot here is a new file after frames that drew
// nothing, in a process whose heap and caches are a run's. The first shot of a run also opens
// the picture, font and SDL libraries and loads what it draws: `first_shot_ms` is that one
// against the same run without a shot.
void BM_HeadlessScreenshotInRun(benchmark::State& state) {
    const std::string shots = (fs::temp_directory_path() / "hoshi-bench-runner-shots").string();
    std::string eleven = "wait 8\n";
    for (char c = 'a'; c <= 'k'; ++c) eleven += std::string("screenshot ") + c + ".png\n";
    const std::string none = WriteScript("hoshi-bench-shots0.play", "wait 8\n");
    const std::string one = WriteScript("hoshi-bench-shots1.play", "wait 8\nscreenshot a.png\n");
    const std::string many = WriteScript("hoshi-bench-shots11.play", eleven);
    auto run = [&](const std::string& script) {
        fs::remove_all(shots);
        return TimeOneRun({"--scene", "Stage01", "--script", script, "--screenshots", shots});
    };
    double first_total = 0;
    fs::remove_all(DataDir());
    run(none);  // makes the data folder every timed run starts on
    for (auto _ : state) {
        const double without = run(none), with_one = run(one), with_eleven = run(many);
        if (without < 0 || with_one < 0 || with_eleven < 0) {
            state.SkipWithError("the runner did not start or did not end cleanly");
            break;
        }
        state.SetIterationTime(std::max(0.0, (with_eleven - with_one) / 10));
        first_total += with_one - without;
    }
    state.counters["first_shot_ms"] = benchmark::Counter(first_total * 1000, benchmark::Counter::kAvgIterations);
    for (const std::string& path : {none, one, many}) fs::remove(path);
    fs::remove_all(shots);
    fs::remove_all(DataDir());
    state.SetLabel("goal <= 15 ms");
}
BENCHMARK(BM_HeadlessScreenshotInRun)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(15);

}  // namespace
