/*
 * Sends game events to an analytics service through one shared object. Awake builds the service,
 * Start checks its address, and Update keeps feeding it the time and the network state. Named
 * events such as LogRoomUnlock go through Report, which looks up the shared object and passes one
 * key and value on to LogCustomEvent.
 */
#include "game/analytics/TheAnalyticsManager.hpp"

#include <spdlog/spdlog.h>

#include <exception>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/http_client.hpp"

namespace game {

// A copy (a cloned object) starts without a service of its own.
TheAnalyticsManager::TheAnalyticsManager(const TheAnalyticsManager& other)
    : MySingleton(other), strCollectorURL(other.strCollectorURL) {}

void TheAnalyticsManager::Awake() {
    MySingleton::Awake();
    // The base Awake can leave this object destroyed; it then gets no service, and the null tests
    // on service below turn those methods into no-ops.
    if (isDestroyed()) return;
    gameObject().dontDestroyOnLoad();
    engine::AnalyticsService::Settings settings;
    settings.collectorUrl = engine::ServiceUrl("OLDHOUSE_ANALYTICS_URL", strCollectorURL);
    service = std::make_unique<engine::AnalyticsService>(std::move(settings));
}

void TheAnalyticsManager::Start() {
    if (!service) return;
    std::string reason;
    const engine::AnalyticsService::Status status = service->CheckDependencies(&reason);
    // Only a bad address ends the start early; log_only counts as usable and gets an information
    // line.
    if (status == engine::AnalyticsService::Status::bad_address) {
        spdlog::error("Could not resolve all analytics dependencies: {} ({})",
                      engine::StatusName(status), reason);
        return;
    }
    if (status == engine::AnalyticsService::Status::log_only)
        spdlog::info("analytics: {}", engine::StatusName(status));
    // app borrows the object that service owns, and is set once the address has passed.
    app = service.get();
}

void TheAnalyticsManager::Update() {
    if (service)
        service->Update(world().time().realtimeSinceStartup(), world().app().IsReachable());
}

void TheAnalyticsManager::LogCustomEvent(std::string_view eventName, const Parameters& parameters) {
    if (!service) return;
    engine::AnalyticsEvent event;
    event.name = eventName;
    event.parameters = parameters;
    service->LogEvent(std::move(event));
}

// With no shared object the event is dropped silently. The key and value are copied into strings,
// so the caller's text need not outlive the call.
void TheAnalyticsManager::Report(std::string_view eventName, std::string_view key,
                                 std::string_view value) {
    try {
        if (TheAnalyticsManager* manager = GetInstance())
            manager->LogCustomEvent(eventName, {{std::string(key), std::string(value)}});
    } catch (const std::exception& e) {
        // A report must never get in the way of play.
        spdlog::warn("analytics: {} not reported: {}", eventName, e.what());
    }
}

// A room ID of kitchen goes out as the event room_unlock with room=kitchen.
void TheAnalyticsManager::LogRoomUnlock(std::string_view _roomID) {
    Report("room_unlock", "room", _roomID);
}

void TheAnalyticsManager::LogPuzzleSkip(std::string_view _puzzleName) {
    Report("puzzle_skip", "skip", _puzzleName);
}

void TheAnalyticsManager::LogWatchHint(std::string_view _hint) {
    Report("watch_hint", "hint", _hint);
}

void TheAnalyticsManager::LogWatchAd(std::string_view _adNetwork) {
    Report("watch_ad", "ad", _adNetwork);
}

// Report takes exactly one pair, so a fixed game=finish fills it.
void TheAnalyticsManager::LogFinishGame() {
    Report("finish_game", "game", "finish");
}

}  // namespace game
