#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string_view>
#include <thread>

namespace engine {

// Whether the operating system reports a network other than loopback: an interface that is
// up and running with an address, and a route through it. Reads the interface list and the
// routing tables only; nothing is sent.
bool osReportsNetwork();

// The same test on given texts of /proc/net/route and /proc/net/ipv6_route (for tests): true
// when a route leaves through an interface that is not loopback.
bool routeTablesHaveNetwork(std::string_view ipv4Routes, std::string_view ipv6Routes);

// Keeps the answer of a probe fresh on a thread of its own, so reading it never waits on
// the operating system. The first answer is taken when the monitor starts.
class ReachabilityMonitor {
  public:
    using Probe = std::function<bool()>;
    explicit ReachabilityMonitor(Probe probe = osReportsNetwork,
                                 std::chrono::milliseconds interval = std::chrono::seconds(1));
    ~ReachabilityMonitor();
    ReachabilityMonitor(const ReachabilityMonitor&) = delete;
    ReachabilityMonitor& operator=(const ReachabilityMonitor&) = delete;

    // The last answer of the probe.
    bool reachable() const { return reachable_.load(std::memory_order_relaxed); }

  private:
    void run();

    Probe probe_;
    std::chrono::milliseconds interval_;
    std::atomic<bool> reachable_{false};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
