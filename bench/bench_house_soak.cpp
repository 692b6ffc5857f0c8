// Long play: the game as it ships, headless in debug mode, walking the house by its map from
// room to room. Each iteration is one room change; the counters are the heap still in use
// and the resident memory gained per change after a first tour of the house has warmed the
// caches. A brief run shows it still works; a soak is
//   build/release/bin/bench_house_soak --benchmark_min_time=300
// (thousands of changes).
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <array>
#include <cstdio>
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

// Every room of the map, in an order that crosses the house each time.
constexpr std::array<const char*, 13> kRooms = {
    "hall",     "attic",  "yard",    "library", "cellar",     "nursery", "kitchen",
    "workshop", "parlor", "landing", "dining",  "greenhouse", "shrine"};

double HeapInUse() {
    return static_cast<double>(mallinfo2().uordblks);
}

double ResidentBytes() {
    long pages = 0;
    long resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE));
}

class House {
  public:
    House() : folder_(fs::temp_directory_path() / ("oldhouse-soak-" + std::to_string(::getpid()))) {
        fs::create_directories(folder_);
        options_.headless = true;
        options_.dataDir = folder_;
        options_.scene = "Gameplay";
        options_.mode = "debug";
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
    bool Play(const std::string& commands) {
        std::istringstream in(commands);
        std::ostringstream out, err;
        engine::ScriptRunner runner(*driver_, out, err);
        return runner.run(in, "soak") == 0;
    }
    // Goes to the next room by the map; false when the game did not arrive there.
    bool NextRoom() {
        const char* room = kRooms[next_++ % kRooms.size()];
        return Play(std::string("tap /GameplayUI/NormalSet/Map\ntap /GameplayUI/Map/Panel/") +
                    room + "\nwait 2\nexpect room \"" + room + "\"\n");
    }

  private:
    fs::path folder_;
    engine::AppOptions options_;
    engine::HeadlessFrontend frontend_{1.0 / 60.0};
    std::unique_ptr<engine::Driver> driver_;
    std::string error_;
    std::size_t next_ = 0;
};

void BM_HouseRoomChanges(benchmark::State& state) {
    House house;
    if (!house.error().empty() || !house.Play("wait 3\ntap @Tutorial.buBack\nwait 1\n")) {
        state.SkipWithError("the house did not start");
        return;
    }
    for (std::size_t i = 0; i < kRooms.size(); ++i) {
        if (!house.NextRoom()) {
            state.SkipWithError("a room change did not arrive");
            return;
        }
    }
    malloc_trim(0);
    const double heap = HeapInUse();
    const double resident = ResidentBytes();
    for (auto _ : state) {
        if (!house.NextRoom()) {
            state.SkipWithError("a room change did not arrive");
            return;
        }
    }
    malloc_trim(0);
    const double changes = static_cast<double>(state.iterations());
    state.counters["heap_per_change"] = (HeapInUse() - heap) / changes;
    state.counters["rss_per_change"] = (ResidentBytes() - resident) / changes;
    state.counters["heap_mb"] = HeapInUse() / (1024.0 * 1024.0);
}
BENCHMARK(BM_HouseRoomChanges)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
