/*
 * Runs an AnalyticsService against a local HTTP collector and checks what arrives, what stays
 * queued and what is only logged. Events go in through LogEvent, and repeated Update calls carry
 * them to the collector in batches. The tests pass service time in as a number, so retry delays
 * are checked without waiting for them. The collector's handler runs on the server's side while
 * the test thread reads the results, so the recorded events sit behind a mutex. Counting posts at
 * the server tells "not tried" from "tried and refused".
 */
#include "engine/platform/analytics_service.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/LocalHttpServer.hpp"
#include "tests/support/LogCapture.hpp"
#include "tests/support/ScopedEnv.hpp"

namespace {

using engine::AnalyticsEvent;
using engine::AnalyticsService;
using oldhouse_test::LocalHttpServer;

// The last field is left at 0, yet the batching test expects a posted time above 0, so the time
// has to be filled in after the event is handed over.
AnalyticsEvent Event(std::string name, std::string key, std::string value) {
    return AnalyticsEvent{std::move(name), {{std::move(key), std::move(value)}}, 0};
}

// A collector that answers with the status it is told, and keeps every event it accepted.
struct Collector {
    LocalHttpServer server;
    // Atomic because a test changes it while the server may be handling a request. Setting it to
    // 500 makes the collector refuse batches, and setting it back to 200 makes it accept them
    // again.
    std::atomic<int> status{200};
    // Guards events, which the request handler appends to while the test thread reads.
    std::mutex mutex;
    std::vector<nlohmann::json> events;

    Collector() {
        server.server().Post("/collect",
                             [this](const httplib::Request& req, httplib::Response& res) {
                                 res.status = status.load();
                                 // A refused batch is not recorded, so names() lists accepted
                                 // events only. Refused posts still show in the server's request
                                 // count.
                                 if (res.status != 200) return;
                                 const nlohmann::json batch = nlohmann::json::parse(req.body);
                                 std::lock_guard lock(mutex);
                                 for (const auto& e : batch["events"]) events.push_back(e);
                             });
    }
    std::vector<std::string> names() {
        std::lock_guard lock(mutex);
        std::vector<std::string> out;
        for (const auto& e : events) out.push_back(e["name"].get<std::string>());
        return out;
    }
};

// Runs the service's frames (1/60 s of real time each) until nothing is queued or sending.
double Drain(AnalyticsService& service, double now, bool online = true, int frames = 3000) {
    // Service time moves on by 1/60 s per pass while the thread sleeps for about 1 ms, so 3000
    // passes cover 50 s of service time. Running out of passes is not reported here, so callers
    // check Queued() afterwards.
    for (int i = 0; i < frames && (service.Queued() > 0 || service.Sending()); ++i) {
        service.Update(now, online);
        now += 1.0 / 60.0;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return now;
}

TEST(AnalyticsServiceTest, EventsReachTheCollectorInBatchesWithTheirParameters) {
    Collector collector;
    // The queue holds up to 100 events and a batch up to 2, so the three events below need two
    // posts: two events, then one.
    AnalyticsService service({collector.server.url("/collect"), 100, 2});
    EXPECT_EQ(service.CheckDependencies(), AnalyticsService::Status::available);
    service.LogEvent(Event("room_unlock", "room", "Hall"));
    service.LogEvent(Event("puzzle_skip", "skip", "p_clock"));
    service.LogEvent(Event("finish_game", "game", "finish"));
    EXPECT_EQ(service.Queued(), 3u);
    Drain(service, 0.0);
    EXPECT_EQ(service.Queued(), 0u);
    EXPECT_EQ(collector.names(),
              (std::vector<std::string>{"room_unlock", "puzzle_skip", "finish_game"}));
    // Two batches of at most two events.
    EXPECT_EQ(collector.server.count("/collect"), 2u);
    // Taken only after names() has returned: names() locks the same non-recursive mutex, so
    // holding it across that call would deadlock.
    std::lock_guard lock(collector.mutex);
    EXPECT_EQ(collector.events[0]["params"], nlohmann::json({{"room", "Hall"}}));
    EXPECT_EQ(collector.events[1]["params"], nlohmann::json({{"skip", "p_clock"}}));
    EXPECT_GT(collector.events[0]["time"].get<long long>(), 0);
}

TEST(AnalyticsServiceTest, WhatCouldNotBeSentIsKeptAndSentLater) {
    Collector collector;
    collector.status = 500;
    oldhouse_test::LogCapture log;
    // The 5.0 is the retry delay in seconds of service time. A failure at 1.0 therefore allows no
    // new post at 5.0 but does allow one at 6.0.
    AnalyticsService service({collector.server.url("/collect"), 100, 10, 5.0, 60.0});
    service.LogEvent(Event("room_unlock", "room", "Hall"));
    // Offline: nothing is even tried.
    for (int i = 0; i < 10; ++i) service.Update(i / 60.0, false);
    EXPECT_EQ(collector.server.count("/collect"), 0u);
    // The collector answers errors: the event stays, and no retry comes before the delay.
    double now = 1.0;
    // Time stands still at 1.0 in this loop and the next, so the failure is noted at a known
    // moment however long the real exchange takes.
    for (int i = 0; i < 3000 && collector.server.count("/collect") == 0; ++i) {
        service.Update(now, true);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The server counts the request before the service has seen the answer. These further updates
    // let the service take in the 500, and without them the checks below could run too early.
    for (int i = 0; i < 3000 && service.Sending(); ++i) {
        service.Update(now, true);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(service.Queued(), 1u);
    EXPECT_TRUE(log.contains("1 events not sent (HTTP status 500)")) << log.text();
    service.LogEvent(Event("room_unlock", "room", "Kitchen"));
    // Fifty frames at 5.0, one second short of the retry time, must not produce a second post even
    // though a new event has joined the queue.
    for (int i = 0; i < 50; ++i) service.Update(now + 4.0, true);
    EXPECT_EQ(collector.server.count("/collect"), 1u);
    // Up again, after the delay: both go in one batch.
    collector.status = 200;
    // Starts at 6.0, the first moment a retry is due. The kept event and the new one fit in one
    // batch of up to 10, oldest first.
    Drain(service, now + 5.0);
    EXPECT_EQ(collector.names(), (std::vector<std::string>{"room_unlock", "room_unlock"}));
    EXPECT_EQ(service.Queued(), 0u);
}

TEST(AnalyticsServiceTest, TheQueueKeepsTheNewestUpToItsCap) {
    oldhouse_test::LogCapture log;
    // Cap 3, batch size 1. Update is never called, so only LogEvent changes the queue: of events 0
    // to 4, the first two are pushed out, leaving 3 queued and 2 dropped.
    AnalyticsService service({oldhouse_test::ClosedPortUrl("/collect"), 3, 1});
    for (int i = 0; i < 5; ++i) service.LogEvent(Event("room_unlock", "room", std::to_string(i)));
    EXPECT_EQ(service.Queued(), 3u);
    EXPECT_EQ(service.Dropped(), 2u);
    EXPECT_TRUE(log.contains("3 events wait for the collector; the oldest are dropped"));
}

TEST(AnalyticsServiceTest, WithoutAUsableCollectorEventsGoToTheLogOnly) {
    struct Case {
        const char* name;
        std::string url;
        AnalyticsService::Status status;
    };
    const Case cases[] = {
        {"none configured", "", AnalyticsService::Status::log_only},
        {"not http", "ftp://127.0.0.1/collect", AnalyticsService::Status::bad_address},
        {"no host", "https:///collect", AnalyticsService::Status::bad_address},
    };
    for (const Case& c : cases) {
        oldhouse_test::LogCapture log;
        AnalyticsService service({c.url});
        std::string reason;
        // The address is judged without sending anything, and the status tells an absent collector
        // from an unusable address. In both situations the event below must still reach the log.
        EXPECT_EQ(service.CheckDependencies(&reason), c.status) << c.name;
        service.LogEvent(Event("watch_ad", "ad", "house"));
        // One online frame runs before the check, so an event waiting for a collector that can
        // never take it would show up in Queued().
        service.Update(0.0, true);
        EXPECT_EQ(service.Queued(), 0u) << c.name;
        EXPECT_TRUE(log.contains("analytics: watch_ad ad=house")) << c.name;
    }
}

}  // namespace
