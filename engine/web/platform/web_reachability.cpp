// Reachability in a page: the browser's online state, read again when it says it changed (its
// online and offline events) and every interval besides. No thread: the page has none to spare.
#include <emscripten.h>
#include <emscripten/eventloop.h>

#include <algorithm>
#include <vector>

#include "engine/platform/reachability.hpp"

// clang-format off
EM_JS(int, oldhouse_navigator_online, (), {
    return typeof navigator === "undefined" || navigator.onLine !== false ? 1 : 0;
});

EM_JS(void, oldhouse_watch_online, (), {
    if (Module.oldhouseWatchingOnline || typeof window === "undefined") return;
    Module.oldhouseWatchingOnline = true;
    const changed = () => Module._oldhouse_network_changed();
    window.addEventListener("online", changed);
    window.addEventListener("offline", changed);
});
// clang-format on

namespace engine {

namespace {

struct Watched {
    ReachabilityMonitor* monitor;
    void (*probe)(ReachabilityMonitor*);
    long interval = 0;
};
std::vector<Watched>& watched() {
    static std::vector<Watched> all;
    return all;
}

}  // namespace

bool osReportsNetwork() {
    return oldhouse_navigator_online() != 0;
}

ReachabilityMonitor::ReachabilityMonitor(Probe probe, std::chrono::milliseconds interval)
    : probe_(std::move(probe)), interval_(interval) {
    run();
    oldhouse_watch_online();
    const long timer =
        emscripten_set_interval([](void* me) { static_cast<ReachabilityMonitor*>(me)->run(); },
                                static_cast<double>(interval_.count()), this);
    watched().push_back({this, [](ReachabilityMonitor* m) { m->run(); }, timer});
}

ReachabilityMonitor::~ReachabilityMonitor() {
    stopping_ = true;
    std::erase_if(watched(), [this](const Watched& w) {
        if (w.monitor != this) return false;
        emscripten_clear_interval(w.interval);
        return true;
    });
}

// Asks the browser once; the events and the interval call it again.
void ReachabilityMonitor::run() {
    reachable_.store(probe_(), std::memory_order_relaxed);
}

}  // namespace engine

extern "C" EMSCRIPTEN_KEEPALIVE void oldhouse_network_changed() {
    for (const engine::Watched& w : engine::watched()) w.probe(w.monitor);
}
