#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/http_client.hpp"

namespace engine {

struct AnalyticsEvent {
    std::string name;
    std::vector<std::pair<std::string, std::string>> parameters;
    long long unixMillis = 0;  // when it happened; set by LogEvent when 0
};

// Sends analytics events as JSON over HTTP POST to a collector, in batches, from a bounded
// queue. Logging an event never waits: it is queued, and Update (once a frame) sends what is
// queued when no batch is on its way. A batch that fails (offline, collector down or
// answering errors) stays queued and is tried again later; past the cap the oldest events
// are dropped. Without a collector, events are only written to the log.
class AnalyticsService {
  public:
    struct Settings {
        std::string collectorUrl;  // empty: log only
        std::size_t maxQueued = 1000;
        std::size_t batchSize = 50;
        double firstRetrySeconds = 5.0;
        double maxRetrySeconds = 120.0;
    };
    enum class Status { available, log_only, bad_address };

    explicit AnalyticsService(Settings settings);

    // The service's own start-up check: the collector's address and the queue.
    Status CheckDependencies(std::string* reason = nullptr) const;

    void LogEvent(AnalyticsEvent event);
    // `now`: seconds of real time; `online`: whether the device reports a network.
    void Update(double now, bool online);

    // Events not yet received by the collector (including a batch on its way).
    std::size_t Queued() const { return queue_.size(); }
    std::size_t Dropped() const { return dropped_; }
    bool Sending() const { return inFlight_ > 0; }
    const Settings& settings() const { return settings_; }

    // The body of one batch.
    static std::string BatchBody(const std::deque<AnalyticsEvent>& events, std::size_t count);

  private:
    Settings settings_;
    std::string addressProblem_;
    std::deque<AnalyticsEvent> queue_;
    std::size_t inFlight_ = 0;  // the first inFlight_ events of the queue are being sent
    std::size_t dropped_ = 0;
    double now_ = 0.0;  // of the last Update, which runs the answers
    double nextAttempt_ = 0.0;
    double retryDelay_ = 0.0;
    bool reportedOverflow_ = false;
    HttpClient http_;
};

const char* StatusName(AnalyticsService::Status status);

}  // namespace engine
