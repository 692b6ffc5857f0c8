#include "engine/platform/reachability.hpp"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <charconv>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace engine {

namespace {

std::string readProcFile(const char* path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Hexadecimal flags as the kernel writes them; false for anything else.
bool parseHex(const std::string& text, unsigned long& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out, 16);
    return ec == std::errc() && ptr == end;
}

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Interfaces that are up and running, not loopback, and hold an IPv4 or IPv6 address.
std::set<std::string> interfacesWithAddress() {
    std::set<std::string> names;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return names;
    for (const ifaddrs* a = list; a != nullptr; a = a->ifa_next) {
        if (a->ifa_addr == nullptr || a->ifa_name == nullptr) continue;
        const int family = a->ifa_addr->sa_family;
        if (family != AF_INET && family != AF_INET6) continue;
        const unsigned flags = a->ifa_flags;
        if ((flags & IFF_UP) == 0 || (flags & IFF_RUNNING) == 0 || (flags & IFF_LOOPBACK) != 0)
            continue;
        names.insert(a->ifa_name);
    }
    freeifaddrs(list);
    return names;
}

// Interfaces that carry a usable route in the kernel's tables.
std::set<std::string> routedInterfaces(std::string_view ipv4Routes, std::string_view ipv6Routes) {
    std::set<std::string> names;
    std::istringstream v4{std::string(ipv4Routes)};
    std::string line;
    std::getline(v4, line);  // the header
    while (std::getline(v4, line)) {
        // Iface Destination Gateway Flags ...; flag 0x1 is "up".
        const auto w = words(line);
        unsigned long flags = 0;
        if (w.size() < 4 || w[0] == "lo" || !parseHex(w[3], flags)) continue;
        if ((flags & 0x1u) != 0) names.insert(w[0]);
    }
    std::istringstream v6{std::string(ipv6Routes)};
    while (std::getline(v6, line)) {
        // dest plen src plen next-hop metric refcnt use flags iface; 0x1 is "up", 0x200 "reject".
        const auto w = words(line);
        unsigned long flags = 0;
        if (w.size() < 10 || w[9] == "lo" || !parseHex(w[8], flags)) continue;
        // Link-local and multicast routes exist on any interface that is up; they lead nowhere.
        if (w[0].rfind("fe80", 0) == 0 || w[0].rfind("ff", 0) == 0) continue;
        if ((flags & 0x1u) != 0 && (flags & 0x200u) == 0) names.insert(w[9]);
    }
    return names;
}

}  // namespace

bool routeTablesHaveNetwork(std::string_view ipv4Routes, std::string_view ipv6Routes) {
    return !routedInterfaces(ipv4Routes, ipv6Routes).empty();
}

bool osReportsNetwork() {
    const std::set<std::string> up = interfacesWithAddress();
    if (up.empty()) return false;
    const std::set<std::string> routed =
        routedInterfaces(readProcFile("/proc/net/route"), readProcFile("/proc/net/ipv6_route"));
    for (const std::string& name : routed)
        if (up.count(name) != 0) return true;
    return false;
}

ReachabilityMonitor::ReachabilityMonitor(Probe probe, std::chrono::milliseconds interval)
    : probe_(std::move(probe)), interval_(interval) {
    reachable_.store(probe_ && probe_(), std::memory_order_relaxed);
    thread_ = std::thread([this] { run(); });
}

ReachabilityMonitor::~ReachabilityMonitor() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void ReachabilityMonitor::run() {
    std::unique_lock lock(mutex_);
    while (!wake_.wait_for(lock, interval_, [this] { return stopping_; })) {
        lock.unlock();
        const bool now = probe_ && probe_();
        reachable_.store(now, std::memory_order_relaxed);
        lock.lock();
    }
}

}  // namespace engine
