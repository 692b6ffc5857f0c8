// Posting one game event to a crowd of handlers: the cost every state change pays.
#include <benchmark/benchmark.h>

#include <vector>

#include "game/core/TheEventManager.hpp"

namespace {

using game::TheEventManager;

struct Counter {
    long calls = 0;
    void OnGame(TheEventManager::GAME_EVENTS) { ++calls; }
};

void BM_PostGameEventToHandlers(benchmark::State& state) {
    std::vector<Counter> counters(static_cast<std::size_t>(state.range(0)));
    for (Counter& c : counters) TheEventManager::OnGameEvent.Add({&c, &Counter::OnGame});

    for (auto _ : state) {
        TheEventManager::PostGameEvent(TheEventManager::GAME_EVENTS::player_gem);
        benchmark::ClobberMemory();
    }

    for (Counter& c : counters) TheEventManager::OnGameEvent.Remove({&c, &Counter::OnGame});
    long total = 0;
    for (const Counter& c : counters) total += c.calls;
    benchmark::DoNotOptimize(total);
    state.SetItemsProcessed(total);
}
BENCHMARK(BM_PostGameEventToHandlers)->Arg(1)->Arg(100);

// Registering and removing, as a room's objects do when it is entered and left.
void BM_AddThenRemoveAmongHandlers(benchmark::State& state) {
    std::vector<Counter> counters(static_cast<std::size_t>(state.range(0)));
    for (Counter& c : counters) TheEventManager::OnGameEvent.Add({&c, &Counter::OnGame});
    Counter extra;

    for (auto _ : state) {
        TheEventManager::OnGameEvent.Add({&extra, &Counter::OnGame});
        TheEventManager::OnGameEvent.Remove({&extra, &Counter::OnGame});
    }

    for (Counter& c : counters) TheEventManager::OnGameEvent.Remove({&c, &Counter::OnGame});
}
BENCHMARK(BM_AddThenRemoveAmongHandlers)->Arg(100);

}  // namespace
