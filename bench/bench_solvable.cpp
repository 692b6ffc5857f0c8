// The solvability check of the shipped house, as CI runs it: every scene loaded without
// running, the house read from its classes' rules, explored from a new game.

#include <benchmark/benchmark.h>

#include "engine/scene/assets.hpp"
#include "engine/scene/reflect.hpp"
#include "game/registry/RegisterGameTypes.hpp"
#include "tools/validate/solvable/PendingRules.hpp"
#include "tools/validate/solvable/Solvable.hpp"

namespace {

void BM_SolvableShippedHouse(benchmark::State& state) {
    engine::TypeRegistry registry;
    game::RegisterGameTypes(registry);
    solvable::attachPendingRules(registry);
    solvable::Options options;
    options.allowUnauthored = true;
    for (auto _ : state) {
        solvable::Report report = solvable::checkSolvable(registry, engine::contentDir(), options);
        benchmark::DoNotOptimize(report);
        if (report.exitCode() != 0) state.SkipWithError("the shipped house has faults");
    }
}
BENCHMARK(BM_SolvableShippedHouse)->Unit(benchmark::kMillisecond);

}  // namespace
