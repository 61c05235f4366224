// Starting the headless runner to its first frame: the whole process, from exec to exit after
// one frame of the demo scene.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

void BM_HeadlessRunnerToFirstFrame(benchmark::State& state) {
    const std::string data = (std::filesystem::temp_directory_path() / "hoshi-bench-runner").string();
    std::vector<std::string> args = {HOSHI_BINARY, "--headless", "--scene", "Demo", "--seconds", "0",
                                     "--assets", std::string(HOSHI_SOURCE_DIR) + "/content", "--data-dir", data};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start the runner");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
    }
    posix_spawn_file_actions_destroy(&quiet);
    std::filesystem::remove_all(data);
    state.SetLabel("goal < 100 ms");
}
BENCHMARK(BM_HeadlessRunnerToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
