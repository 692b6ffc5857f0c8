// One frame of a headless world: 10,000 objects, 2,000 of them with a small frame step.
#include <benchmark/benchmark.h>

#include "engine/core/world.hpp"

namespace {

class Spinner : public engine::ComponentT<Spinner> {
  public:
    void Update() override { transform().Rotate(90.0f * world().time().deltaTime()); }
};

void BM_FrameStep(benchmark::State& state) {
    engine::World world;
    // 500 rooms of 20 objects (the room and 19 below it, two levels deep); every fifth
    // object spins.
    int made = 0;
    const auto add = [&](engine::GameObject* parent) -> engine::GameObject& {
        engine::GameObject& o =
            parent != nullptr ? world.createObject("o", parent) : world.createObject("room");
        if (made++ % 5 == 0) o.addComponent<Spinner>();
        return o;
    };
    for (int room = 0; room < 500; ++room) {
        engine::GameObject& r = add(nullptr);
        for (int group = 0; group < 3; ++group) {
            engine::GameObject& g = add(&r);
            for (int leaf = 0; leaf < 5; ++leaf) add(&g);
        }
        add(&r);
    }
    if (made != 10000) state.SkipWithError("the scene is not 10,000 objects");
    world.step();  // the first frame runs every Start
    for (auto _ : state) world.step();
    state.counters["objects"] = made;
}
BENCHMARK(BM_FrameStep)->Unit(benchmark::kMicrosecond);

}  // namespace
