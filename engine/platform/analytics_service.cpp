/*
 * Collects analytics events in memory and posts them to a collector in JSON batches. LogEvent
 * stamps, logs and queues an event; Update polls the HTTP client, then sends the front of the
 * queue if nothing is on its way. Sent events stay queued until a good answer removes them, and a
 * failure sets a growing delay. The queue has no lock and answers are handled inside Update, so
 * both methods belong on one thread.
 */
#include "engine/platform/analytics_service.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

std::string Describe(const AnalyticsEvent& e) {
    std::string text = e.name;
    for (const auto& [key, value] : e.parameters) text += " " + key + "=" + value;
    return text;
}

}  // namespace

const char* StatusName(AnalyticsService::Status status) {
    switch (status) {
        case AnalyticsService::Status::available:
            return "available";
        case AnalyticsService::Status::log_only:
            return "log only: no collector configured";
        case AnalyticsService::Status::bad_address:
            return "the collector's address is not usable";
    }
    return "?";
}

AnalyticsService::AnalyticsService(Settings settings) : settings_(std::move(settings)) {
    // A batch size of 0 would send empty batches over and over, so it becomes 1. The cap must then
    // hold at least one batch: a batch size of 50 with a cap of 20 raises the cap to 50.
    settings_.batchSize = std::max<std::size_t>(settings_.batchSize, 1);
    settings_.maxQueued = std::max(settings_.maxQueued, settings_.batchSize);
    if (!settings_.collectorUrl.empty()) addressProblem_ = CheckHttpUrl(settings_.collectorUrl);
}

AnalyticsService::Status AnalyticsService::CheckDependencies(std::string* reason) const {
    if (settings_.collectorUrl.empty()) return Status::log_only;
    if (!addressProblem_.empty()) {
        // The reason is written for a bad address alone; otherwise the caller's string stays as it
        // was.
        if (reason) *reason = settings_.collectorUrl + ": " + addressProblem_;
        return Status::bad_address;
    }
    return Status::available;
}

void AnalyticsService::LogEvent(AnalyticsEvent event) {
    if (event.unixMillis == 0) {
        event.unixMillis = std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
    }
    spdlog::info("analytics: {}", Describe(event));
    // Nothing is queued without a usable address, which is why Update need not check it.
    if (settings_.collectorUrl.empty() || !addressProblem_.empty()) return;
    if (queue_.size() >= settings_.maxQueued) {
        // The oldest not on its way goes; a batch being sent keeps its events.
        if (queue_.size() > inFlight_) {
            queue_.erase(queue_.begin() + static_cast<std::ptrdiff_t>(inFlight_));
        } else {
            // With 50 events queued and all 50 on their way, the first goes and 49 still count as
            // sent, so a good answer does not erase the newcomer.
            queue_.pop_front();
            --inFlight_;
        }
        ++dropped_;
        if (!reportedOverflow_) {
            spdlog::warn("analytics: {} events wait for the collector; the oldest are dropped",
                         settings_.maxQueued);
            reportedOverflow_ = true;
        }
    }
    queue_.push_back(std::move(event));
}

std::string AnalyticsService::BatchBody(const std::deque<AnalyticsEvent>& events,
                                        std::size_t count) {
    nlohmann::json batch;
    batch["app"] = "oldhouse";
    batch["version"] = OLDHOUSE_VERSION;
    nlohmann::json list = nlohmann::json::array();
    for (std::size_t i = 0; i < count && i < events.size(); ++i) {
        nlohmann::json params = nlohmann::json::object();
        // A key given twice keeps its last value.
        for (const auto& [key, value] : events[i].parameters) params[key] = value;
        list.push_back(
            {{"name", events[i].name}, {"params", params}, {"time", events[i].unixMillis}});
    }
    batch["events"] = std::move(list);
    // Event texts come from the game's own names; a stray byte must not stop the report.
    return batch.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void AnalyticsService::Update(double now, bool online) {
    // Set before Poll, whose callbacks work out the next attempt from it.
    now_ = now;
    http_.Poll();
    if (inFlight_ > 0 || queue_.empty() || !online || now < nextAttempt_) return;
    inFlight_ = std::min(queue_.size(), settings_.batchSize);
    HttpRequest request;
    request.method = HttpRequest::Method::post;
    request.url = settings_.collectorUrl;
    request.headers = {"Content-Type: application/json"};
    request.body = BatchBody(queue_, inFlight_);
    request.timeout = std::chrono::seconds(20);
    request.maxBodyBytes = 64 * 1024;  // the collector's answer is not read
    http_.Send(std::move(request), [this](const HttpResponse& answer) {
        // Read when the answer comes, as LogEvent may have lowered it since the send.
        const std::size_t sent = inFlight_;
        inFlight_ = 0;
        if (answer.ok) {
            queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(sent));
            retryDelay_ = 0.0;
            nextAttempt_ = 0.0;
            reportedOverflow_ = false;
            return;
        }
        // With the default settings the waits are 5, 10, 20, 40, 80 and then 120 seconds; a
        // success starts over.
        retryDelay_ = retryDelay_ == 0.0 ? settings_.firstRetrySeconds
                                         : std::min(retryDelay_ * 2.0, settings_.maxRetrySeconds);
        nextAttempt_ = now_ + retryDelay_;
        spdlog::warn("analytics: {} events not sent ({}); trying again in {} s", queue_.size(),
                     answer.error, retryDelay_);
    });
}

}  // namespace engine
