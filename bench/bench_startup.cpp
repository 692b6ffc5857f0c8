// Start-up of the game as it ships: from process start to the first menu frame, as a fresh
// process. The baseline, timed in the same run, is the same binary printing its version, so
// "ratio" is how many bare process starts the game's own start-up costs.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The game is built beside its benchmarks.
fs::path GameBinary() {
    std::error_code ec;
    return fs::read_symlink("/proc/self/exe", ec).parent_path() / "oldhouse";
}

// Seconds the process took from spawn to exit; negative if it could not run or failed.
double Run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1.0;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1.0;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Startup(benchmark::State& state, bool headless) {
    const fs::path game = GameBinary();
    if (!fs::exists(game)) {
        state.SkipWithError(("no game binary at " + game.string()).c_str());
        return;
    }
    const char* display = std::getenv("DISPLAY");
    if (!headless && (display == nullptr || *display == '\0')) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    const fs::path data =
        fs::temp_directory_path() / ("oldhouse-start-" + std::to_string(getpid()));
    fs::create_directories(data);
    std::vector<std::string> args = {game.string(), "--frames", "1", "--data-dir", data.string()};
    if (headless) args.insert(args.begin() + 1, "--headless");
    const std::vector<std::string> bare = {game.string(), "--version"};

    double startup = 0.0, baseline = 0.0;
    for (auto _ : state) {
        const double s = Run(args);
        const double b = Run(bare);
        if (s < 0.0 || b < 0.0) {
            state.SkipWithError("the game did not start and exit cleanly");
            break;
        }
        startup += s;
        baseline += b;
        state.SetIterationTime(s);
    }
    std::error_code ec;
    fs::remove_all(data, ec);
    const double n = static_cast<double>(state.iterations());
    if (n > 0 && baseline > 0.0) {
        state.counters["startup_ms"] = startup / n * 1e3;
        state.counters["bare_ms"] = baseline / n * 1e3;
        state.counters["ratio"] = startup / baseline;
    }
}

void BM_StartupHeadless(benchmark::State& state) {
    Startup(state, true);
}
void BM_StartupWindowed(benchmark::State& state) {
    Startup(state, false);
}

}  // namespace

BENCHMARK(BM_StartupHeadless)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupWindowed)->UseManualTime()->Unit(benchmark::kMillisecond);
