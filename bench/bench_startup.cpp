// Start-up of the game as it ships: from process start to the first menu frame, as a fresh
// process. The baseline, timed in the same run, is the same binary printing its version, so
// "ratio" is how many bare process starts the game's own start-up costs.
// BM_StartupAgainstLove alternates the headless start with a light 2D engine's (Debian's
// `love`, installed by hand) reaching its first frame on an empty project; its "ratio" is ours
// over theirs. It is skipped where `love` is not installed.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

void BM_StartupAgainstLove(benchmark::State& state) {
    const fs::path game = GameBinary();
    const fs::path love = "/usr/bin/love";
    if (!fs::exists(game) || !fs::exists(love)) {
        state.SkipWithError("needs the game and /usr/bin/love");
        return;
    }
    const fs::path dir = fs::temp_directory_path() / ("oldhouse-love-" + std::to_string(getpid()));
    const fs::path data = dir / "data";
    const fs::path project = dir / "empty";
    fs::create_directories(data);
    fs::create_directories(project);
    // No window, as ours runs headless; it quits from its first frame's update.
    std::ofstream(project / "conf.lua") << "function love.conf(t) t.window = false end\n";
    std::ofstream(project / "main.lua") << "function love.update() love.event.quit() end\n";
    const std::vector<std::string> ours = {game.string(), "--headless", "--frames",
                                           "1",           "--data-dir", data.string()};
    const std::vector<std::string> theirs = {love.string(), project.string()};

    double mine = 0.0, peer = 0.0;
    for (auto _ : state) {
        // Alternating, so that a busy moment of the machine weighs on both alike.
        const double s = Run(ours);
        const double l = Run(theirs);
        if (s < 0.0 || l < 0.0) {
            state.SkipWithError(s < 0.0 ? "the game did not start and exit cleanly"
                                        : "love did not start and exit cleanly");
            break;
        }
        mine += s;
        peer += l;
        state.SetIterationTime(s);
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
    const double n = static_cast<double>(state.iterations());
    if (n > 0 && peer > 0.0) {
        state.counters["startup_ms"] = mine / n * 1e3;
        state.counters["love_ms"] = peer / n * 1e3;
        state.counters["ratio"] = mine / peer;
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
BENCHMARK(BM_StartupAgainstLove)->UseManualTime()->Unit(benchmark::kMillisecond);
