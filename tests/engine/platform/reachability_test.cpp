/*
 * Checks two separate parts of network detection. The first test feeds route table text straight
 * to a parser, so its answer does not depend on the machine's own network. The second gives a
 * monitor a probe whose answer the test can flip, then polls until the monitor reports the change.
 * Atomics carry the answer and the observations between the test's thread and the one that probes.
 */
#include "engine/platform/reachability.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr const char* kV4Header =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

TEST(ReachabilityTest, RoutesThroughAnInterfaceOtherThanLoopbackCount) {
    struct Case {
        const char* name;
        std::string v4;
        std::string v6;
        bool network;
    };
    // The flags column is hexadecimal and its lowest bit means the route is up: 0003 on eth0
    // counts, 0002 on wlan0 does not. The IPv6 reject route ends in 201, so it is up but also has
    // the reject bit 0x200, and must not count.
    const Case cases[] = {
        {"no tables", "", "", false},
        {"only the header", kV4Header, "", false},
        {"default route on eth0",
         std::string(kV4Header) + "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n",
         "", true},
        {"route on loopback only",
         std::string(kV4Header) + "lo\t0000007F\t00000000\t0001\t0\t0\t0\t000000FF\t0\t0\t0\n", "",
         false},
        {"route that is down",
         std::string(kV4Header) + "wlan0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n",
         "", false},
        {"garbage flags", std::string(kV4Header) + "eth0\t00000000\t0\tzz\t0\n", "", false},
        {"IPv6 link-local only", "",
         "fe800000000000000000000000000000 40 00000000000000000000000000000000 00 "
         "00000000000000000000000000000000 00000100 00000002 00000000 00000001     eth0\n",
         false},
        {"IPv6 default route", "",
         "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
         "fd000000000000000000000000000001 00000400 00000002 00000000 00000003     eth0\n",
         true},
        {"IPv6 reject route", "",
         "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
         "00000000000000000000000000000000 ffffffff 00000001 00000000 00200201     eth0\n",
         false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::routeTablesHaveNetwork(c.v4, c.v6), c.network) << c.name;
}

TEST(ReachabilityTest, TheMonitorFollowsItsProbeOffTheCallersThread) {
    // The probe holds these by reference. Locals are destroyed in reverse order, so declaring them
    // before the monitor lets them outlive it.
    std::atomic<bool> network{true};
    std::atomic<int> probes{0};
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<bool> probedElsewhere{false};
    engine::ReachabilityMonitor monitor(
        [&] {
            // The first probe may run on any thread, the constructor's included; only a later one
            // on another thread sets the flag.
            if (++probes > 1 && std::this_thread::get_id() != caller) probedElsewhere = true;
            return network.load();
        },
        5ms);
    EXPECT_TRUE(monitor.reachable());
    network = false;
    // The flip shows only after a later probe, so this polls for at least four seconds before
    // giving up and leaves as soon as the answer turns.
    for (int i = 0; i < 4000 && monitor.reachable(); ++i) std::this_thread::sleep_for(1ms);
    EXPECT_FALSE(monitor.reachable());
    EXPECT_TRUE(probedElsewhere.load());
}

}  // namespace
