// Loading a generated scene of 5,000 objects and 10,000 components (parse, check, create,
// resolve references, creation steps), next to parsing the same JSON alone.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/physics2d.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/assets.hpp"
#include "engine/scene/engine_types.hpp"
#include "engine/scene/scene_loader.hpp"

namespace {

class Piece : public engine::ComponentT<Piece> {
  public:
    int iIndex = 0;
    float fSpeed = 0;
    std::string strLabel;
    engine::Vec3 vTarget;
    engine::Handle<engine::GameObject> objNext;
    std::vector<engine::Handle<engine::GameObject>> LIST_NEAR;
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

std::string generatedScene() {
    std::string s = "{\"objects\": [\n";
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

void BM_LoadScene(benchmark::State& state) {
    engine::TypeRegistry registry;
    engine::RegisterEngineTypes(registry);
    registry.component<Piece>("Piece");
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

}  // namespace
