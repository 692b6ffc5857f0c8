// One gameplay frame of the game as it ships, headless: the whole house loaded, standing in
// the yard, and with a puzzle view open. The frame budget at 60 frames a second is 16.7 ms;
// the counter "of_budget" is the share of it one frame takes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "engine/driver/driver.hpp"
#include "engine/driver/frontend.hpp"
#include "engine/driver/script.hpp"
#include "game/registry/GameSetup.hpp"

namespace {

namespace fs = std::filesystem;
constexpr double kBudgetSeconds = 1.0 / 60.0;

class House {
  public:
    House()
        : folder_(fs::temp_directory_path() / ("oldhouse-bench-" + std::to_string(::getpid()))) {
        fs::create_directories(folder_);
        options_.headless = true;
        options_.dataDir = folder_;
        options_.scene = "Gameplay";
        options_.seed = 7;
        driver_ = std::make_unique<engine::Driver>(options_, frontend_, game::MakeGameSetup());
        error_ = driver_->launch();
    }
    ~House() {
        driver_.reset();
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    const std::string& error() const { return error_; }
    // Runs driver commands, as a script would; false when one fails.
    bool Play(const std::string& commands) {
        std::istringstream in(commands);
        std::ostringstream out, err;
        engine::ScriptRunner runner(*driver_, out, err);
        return runner.run(in, "bench") == 0;
    }
    void Step() { driver_->step(); }
    void Key(engine::Key _key, bool _down) { driver_->key(_key, _down); }

  private:
    fs::path folder_;
    engine::AppOptions options_;
    engine::HeadlessFrontend frontend_{1.0 / 60.0};
    std::unique_ptr<engine::Driver> driver_;
    std::string error_;
};

void Measure(benchmark::State& state, House& house) {
    double seconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        house.Step();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    if (state.iterations() > 0)
        state.counters["of_budget"] =
            seconds / static_cast<double>(state.iterations()) / kBudgetSeconds;
}

void BM_HouseFrameInARoom(benchmark::State& state) {
    House house;
    if (!house.error().empty() ||
        !house.Play("wait 3\ntap @Tutorial.buBack\nwait 1\nexpect room \"yard\"\n")) {
        state.SkipWithError("the house did not start in the yard");
        return;
    }
    Measure(state, house);
}
BENCHMARK(BM_HouseFrameInARoom)->Unit(benchmark::kMicrosecond);

// The keys' worst case: Tab every other frame, so the ring looks over everything in reach
// (every button and every tappable thing of the room) on each press.
void BM_HouseFrameMovingTheRing(benchmark::State& state) {
    House house;
    if (!house.error().empty() ||
        !house.Play("wait 3\ntap @Tutorial.buBack\nwait 1\nexpect room \"yard\"\n")) {
        state.SkipWithError("the house did not start in the yard");
        return;
    }
    bool down = false;
    double seconds = 0.0;
    for (auto _ : state) {
        down = !down;
        house.Key(engine::Key::Tab, down);
        const auto start = std::chrono::steady_clock::now();
        house.Step();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    if (state.iterations() > 0)
        state.counters["of_budget"] =
            seconds / static_cast<double>(state.iterations()) / kBudgetSeconds;
}
BENCHMARK(BM_HouseFrameMovingTheRing)->Unit(benchmark::kMicrosecond);

void BM_HouseFrameInAPuzzleView(benchmark::State& state) {
    House house;
    if (!house.error().empty() ||
        !house.Play("wait 3\ntap @Tutorial.buBack\nwait 1\ntap /Rooms/yard/pond\nwait 1.5\n"
                    "expect puzzle \"p_pond\"\n")) {
        state.SkipWithError("the pond's puzzle view did not open");
        return;
    }
    Measure(state, house);
}
BENCHMARK(BM_HouseFrameInAPuzzleView)->Unit(benchmark::kMicrosecond);

}  // namespace
