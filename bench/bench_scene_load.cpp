// Loading a generated scene of 5,000 objects and 10,000 components (parse, check, create,
// resolve references, creation steps), next to parsing the same JSON alone; and scenes of 1k,
// 10k and 40k objects, flat (every object a child of one root) and deep (chains of 20), each
// loaded and torn down alternating with a parse of its text, so that "load_per_parse" is a
// ratio measured in the same run and "us_per_object" shows the growth is linear.

#include <benchmark/benchmark.h>

#include <algorithm>

#include <chrono>
#include <string>

#include "engine/core/physics2d.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/assets.hpp"
#include "engine/scene/engine_types.hpp"
#include "engine/scene/reflect.hpp"
#include "engine/scene/scene_loader.hpp"

namespace {

// Writes scenes as JSON text in memory, then times turning that text into live objects against
// merely parsing it. Piece is the component under test: its number, string, vector, reference and
// reference-list fields make the loader convert and resolve several kinds of value. A load needs
// the types registered first, then runs prepareText to get a prepared scene and build to put it
// into a world. Each iteration uses a fresh world, so no objects pile up from one load to the
// next.
class Piece : public engine::ComponentT<Piece> {
  public:
    int iIndex = 0;
    float fSpeed = 0;
    std::string strLabel;
    engine::Vec3 vTarget;
    // The scene text gives references as paths: ".." is the parent, a leading slash starts at a
    // root object, and a bare name is a child.
    engine::Handle<engine::GameObject> objNext;
    std::vector<engine::Handle<engine::GameObject>> LIST_NEAR;
    // These names are the keys the generators below write, so a renamed key has to change in both
    // places.
    static void Reflect(engine::TypeBuilder<Piece>& t) {
        t.field("iIndex", &Piece::iIndex)
            .field("fSpeed", &Piece::fSpeed)
            .field("strLabel", &Piece::strLabel)
            .field("vTarget", &Piece::vTarget)
            .field("objNext", &Piece::objNext)
            .field("LIST_NEAR", &Piece::LIST_NEAR);
    }
};

constexpr int kRoots = 100;
constexpr int kChildrenPerRoot = 49;  // 100 + 100 * 49 = 5,000 objects, two components each

// Item names repeat in each room, so links between items go through the parent. Item0 points at
// "../Item1" and so on, and Item48, the last, points at ".." instead.
std::string generatedScene() {
    std::string s = "{\"objects\": [\n";
    // Runs on across rooms: Room0 takes 0 and its items 1 to 49, Room1 takes 50, and the last item
    // gets 4999.
    int index = 0;
    for (int r = 0; r < kRoots; ++r) {
        s += r ? ",\n" : "";
        s += "{\"name\": \"Room" + std::to_string(r) + "\", \"position\": [" +
             std::to_string(r * 20) +
             ", 0], \"components\": [{\"type\": \"Piece\", \"iIndex\": " + std::to_string(index++) +
             ", \"objNext\": \"Item0\"}, {\"type\": \"BoxCollider2D\", \"size\": [20, 10]}], "
             "\"children\": [";
        for (int c = 0; c < kChildrenPerRoot; ++c) {
            const std::string next =
                c + 1 < kChildrenPerRoot ? "../Item" + std::to_string(c + 1) : "..";
            s += c ? "," : "";
            // The 49 items fill a 7 by 7 grid, Item48 landing at (6, 6). Both LIST_NEAR entries
            // name the item's own room, once relatively and once from the root, so both ways of
            // resolving are exercised.
            s +=
                "\n {\"name\": \"Item" + std::to_string(c) + "\", \"position\": [" +
                std::to_string(c % 7) + ", " + std::to_string(c / 7) +
                ", 0], \"rotation\": " + std::to_string(c * 5) +
                ", \"components\": [{\"type\": \"Piece\", \"iIndex\": " + std::to_string(index++) +
                ", \"fSpeed\": 1.5, \"strLabel\": \"item " + std::to_string(c) +
                "\", \"vTarget\": [1, 2, 3], \"objNext\": \"" + next +
                "\", \"LIST_NEAR\": [\"..\", \"/Room" + std::to_string(r) +
                "\"]}, {\"type\": \"BoxCollider2D\", \"size\": [0.5, 0.5], \"offset\": [0, 0.1]}]}";
        }
        s += "]}";
    }
    return s + "\n]}\n";
}

const std::string& sceneText() {
    // Built on the first call and kept, so both benchmarks that use it read the same text. They
    // fetch it before their loops, which keeps generation out of the timing.
    static const std::string text = generatedScene();
    return text;
}

void BM_ParseJsonOnly(benchmark::State& state) {
    const std::string& text = sceneText();
    for (auto _ : state) {
        engine::Problems problems;
        auto j = engine::parseJsonText(text, "bench.scene.json", problems);
        benchmark::DoNotOptimize(j);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseJsonOnly)->Unit(benchmark::kMillisecond);

// World construction and teardown are left out of the time, and no frame is stepped. The prepared
// scene and the problems are freed at the end of the loop body, after timing resumes, so that cost
// is counted.
void BM_LoadScene(benchmark::State& state) {
    engine::TypeRegistry registry;
    engine::RegisterEngineTypes(registry);
    registry.component<Piece>("Piece");
    // The temp folder serves as the content folder because the generated scenes name no asset
    // files.
    engine::Assets assets(registry, std::filesystem::temp_directory_path());
    engine::SceneLoader loader(registry, assets);
    const std::string& text = sceneText();
    std::size_t objects = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<engine::World>();
        state.ResumeTiming();

        engine::Problems problems;
        auto prepared = loader.prepareText(text, "bench.scene.json", problems);
        if (!prepared) {
            state.SkipWithError(problems.format().c_str());
            break;
        }
        engine::Scene* scene = loader.build(*world, *prepared, "Bench", false);
        benchmark::DoNotOptimize(scene);
        objects = prepared->objectCount();

        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(objects);
}
BENCHMARK(BM_LoadScene)->Unit(benchmark::kMillisecond);

// Returns only the "components" member, without enclosing braces, for the caller to place inside
// an object. The paths go in unescaped, so they must hold no quotes or backslashes.
std::string pieceJson(int index, const std::string& next, const std::string& near) {
    return "\"components\": [{\"type\": \"Piece\", \"iIndex\": " + std::to_string(index) +
           ", \"fSpeed\": 1.5, \"strLabel\": \"item\", \"vTarget\": [1, 2, 3], \"objNext\": \"" +
           next + "\", \"LIST_NEAR\": [\"" + near +
           "\"]}, {\"type\": \"BoxCollider2D\", \"size\": [0.5, 0.5]}]";
}

// `count` objects under one root, each pointing at its next sibling by name.
std::string flatScene(int count) {
    std::string s = "{\"objects\": [{\"name\": \"Hall\", \"children\": [";
    // Starts at 1 because Hall counts as one of the objects: a count of 1000 gives Item1 to
    // Item999.
    for (int i = 1; i < count; ++i) {
        const std::string next = i + 1 < count ? "../Item" + std::to_string(i + 1) : "..";
        s += i > 1 ? ",\n" : "\n";
        s += "{\"name\": \"Item" + std::to_string(i) + "\", \"position\": [" +
             std::to_string(i % 50) + ", " + std::to_string(i / 50) + ", 0], " +
             pieceJson(i, next, "/Hall") + "}";
    }
    return s + "]}]}\n";
}

// Chains of 20 objects, each the only child of the one before; each points at its parent and
// the chain's root.
std::string deepScene(int count) {
    constexpr int kDepth = 20;
    std::string s = "{\"objects\": [";
    for (int chain = 0; chain * kDepth < count; ++chain) {
        const std::string root = "/Chain" + std::to_string(chain);
        s += chain ? ",\n" : "\n";
        // The last chain takes what remains: 50 objects make chains of 20, 20 and 10.
        const int length = std::min(kDepth, count - chain * kDepth);
        for (int level = 0; level < length; ++level) {
            // Level 0 takes the root path without its slash, so "/Chain3" is named "Chain3".
            // Having no parent, it points at itself.
            s += "{\"name\": \"" + (level ? "Link" + std::to_string(level) : root.substr(1)) +
                 "\", " + pieceJson(chain * kDepth + level, level ? ".." : root, root);
            if (level + 1 < length) s += ", \"children\": [";
        }
        // Closes from the innermost object outwards. The deepest opened no child list and needs
        // only a brace; a chain of three ends in "}", "]}", "]}".
        for (int level = length - 1; level >= 0; --level) s += level + 1 < length ? "]}" : "}";
    }
    return s + "\n]}\n";
}

// The reported time is the load alone, set by hand; the parse feeds only the ratio. Unlike
// BM_LoadScene, it includes making the world, one step and teardown.
void BM_LoadAgainstParse(benchmark::State& state, bool flat) {
    using Clock = std::chrono::steady_clock;
    const auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
    engine::TypeRegistry registry;
    engine::RegisterEngineTypes(registry);
    registry.component<Piece>("Piece");
    engine::Assets assets(registry, std::filesystem::temp_directory_path());
    engine::SceneLoader loader(registry, assets);
    const int count = static_cast<int>(state.range(0));
    const std::string text = flat ? flatScene(count) : deepScene(count);

    double load_total = 0, parse_total = 0;
    std::size_t objects = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        {
            // The inner scope frees the parsed document before t1, so its release counts as
            // parsing and not as loading.
            engine::Problems problems;
            auto j = engine::parseJsonText(text, "bench.scene.json", problems);
            benchmark::DoNotOptimize(j);
        }
        const auto t1 = Clock::now();
        auto world = std::make_unique<engine::World>();
        engine::Problems problems;
        auto prepared = loader.prepareText(text, "bench.scene.json", problems);
        if (!prepared) {
            state.SkipWithError(problems.format().c_str());
            break;
        }
        benchmark::DoNotOptimize(loader.build(*world, *prepared, "Bench", false));
        objects = prepared->objectCount();
        world->step();  // the creation steps and the first frame
        world.reset();  // and tearing it all down
        const auto t2 = Clock::now();
        parse_total += seconds(t1 - t0);
        load_total += seconds(t2 - t1);
        state.SetIterationTime(seconds(t2 - t1));
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["objects"] = static_cast<double>(objects);
    state.counters["load_per_parse"] = parse_total > 0 ? load_total / parse_total : 0;
    // Stays 0 if no scene was prepared, which avoids dividing by zero. A total of 0.02 s over 10
    // iterations of 1000 objects gives 2 microseconds.
    state.counters["us_per_object"] =
        objects ? load_total / n / static_cast<double>(objects) * 1e6 : 0;
}
BENCHMARK_CAPTURE(BM_LoadAgainstParse, flat, true)
    ->ArgName("objects")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(40000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// All three counts are multiples of 20, giving 50, 500 and 2000 full chains.
BENCHMARK_CAPTURE(BM_LoadAgainstParse, deep, false)
    ->ArgName("objects")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(40000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
