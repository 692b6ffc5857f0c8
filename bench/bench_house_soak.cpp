// Long play: the game as it ships, in debug mode, walking the house by its map from room to
// room. Each iteration is one room change; the counters are the heap still in use and the
// resident memory gained per change after a first tour of the house has warmed the caches,
// and the heap's, the textures' and the resident size at the end (the per-change figures
// wobble by the scaled copies alive at either end, 7 MB each: read them over long runs).
// BM_HouseRoomChanges runs headless, drawing nothing; BM_HouseRoomChangesDrawn draws every frame as
// a window does (SDL's software renderer, onto a surface at 1280x720), so the rooms' pictures are
// decoded ahead, made into textures and given back as in play. A brief run shows they still work; a
// soak is
//   build/release/bin/bench_house_soak --benchmark_min_time=300
// (thousands of changes).
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/world.hpp"
#include "engine/driver/driver.hpp"
#include "engine/driver/frontend.hpp"
#include "engine/driver/script.hpp"
#include "engine/platform/heap.hpp"
#include "engine/sdl/sdl_renderer.hpp"
#include "game/registry/GameSetup.hpp"

namespace {

namespace fs = std::filesystem;

// Every room of the map, in an order that crosses the house each time.
constexpr std::array<const char*, 13> kRooms = {
    "hall",     "attic",  "yard",    "library", "cellar",     "nursery", "kitchen",
    "workshop", "parlor", "landing", "dining",  "greenhouse", "shrine"};

// Both kinds of block: a picture's pixels and textures are large enough to be mapped apart.
double HeapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd);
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

// The headless frontend's fixed step, with every frame drawn as in a window, keeping
// `budget` bytes of large pictures off screen (0: the renderer's own default).
class DrawingFrontend final : public engine::Frontend {
  public:
    explicit DrawingFrontend(long long budget) : budget_(budget) {}
    std::unique_ptr<engine::Clock> makeClock() override {
        return std::make_unique<engine::FixedStepClock>(1.0 / 60.0);
    }
    void attach(engine::World& world) override {
        world.setRenderer([this](engine::World& w) {
            drawn_.render(w);
            if (budget_ > 0) drawn_.renderer()->setLargeTextureBudget(budget_);
        });
    }
    void detach(engine::World& world) override {
        world.setRenderer(nullptr);
        drawn_.clearCaches();
    }
    void beforeFrame(engine::World&) override {}
    void afterFrame(engine::World&) override {}
    std::string screenshot(engine::World& world, const std::filesystem::path& file) override {
        return drawn_.screenshot(world, file);
    }
    bool quitRequested() const override { return false; }
    bool windowed() const override { return false; }
    double textureBytes() {
        const engine::SdlRenderer* r = drawn_.renderer();
        return r != nullptr ? static_cast<double>(r->textureUse().bytes()) : 0.0;
    }

  private:
    long long budget_;
    engine::OffscreenRenderer drawn_;
};

class House {
  public:
    explicit House(engine::Frontend& frontend)
        : folder_(fs::temp_directory_path() / ("oldhouse-soak-" + std::to_string(::getpid()))) {
        fs::create_directories(folder_);
        options_.headless = true;
        options_.dataDir = folder_;
        options_.scene = "Gameplay";
        options_.mode = "debug";
        options_.seed = 7;
        driver_ = std::make_unique<engine::Driver>(options_, frontend, game::MakeGameSetup());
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
    std::unique_ptr<engine::Driver> driver_;
    std::string error_;
    std::size_t next_ = 0;
};

// Walks the house; `textures` tells what the renderer's textures hold (0 when nothing draws).
void Walk(
    benchmark::State& state, engine::Frontend& frontend,
    const std::function<double()>& textures = [] { return 0.0; }) {
    // As the game does at its start.
    engine::MapLargeBlocksApart();
    House house(frontend);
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
    const double held = textures();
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
    state.counters["rss_mb"] = ResidentBytes() / (1024.0 * 1024.0);
    state.counters["texture_per_change"] = (textures() - held) / changes;
    state.counters["texture_mb"] = textures() / (1024.0 * 1024.0);
}
void BM_HouseRoomChanges(benchmark::State& state) {
    engine::HeadlessFrontend frontend(1.0 / 60.0);
    Walk(state, frontend);
}
BENCHMARK(BM_HouseRoomChanges)->Unit(benchmark::kMillisecond);

// The argument: the budget of large pictures off screen in MB, the desktop's largest and the
// browser's.
void BM_HouseRoomChangesDrawn(benchmark::State& state) {
    DrawingFrontend frontend(state.range(0) << 20);
    Walk(state, frontend, [&frontend] { return frontend.textureBytes(); });
}
BENCHMARK(BM_HouseRoomChangesDrawn)->Arg(128)->Arg(32)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
