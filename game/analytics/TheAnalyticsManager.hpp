#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/analytics_service.hpp"
#include "game/core/MySingleton.hpp"

namespace game {

// Reports the game's few analytics events, each with one text parameter. Reporting never
// affects play: the static Log functions work without a manager and swallow any failure.
class TheAnalyticsManager : public MySingleton<TheAnalyticsManager> {
  public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    // Authored: where events are sent; OLDHOUSE_ANALYTICS_URL overrides it. Empty: the log.
    std::string strCollectorURL;

    // The service once its start-up check passed; none before or if it failed.
    engine::AnalyticsService* app = nullptr;

    TheAnalyticsManager() = default;
    TheAnalyticsManager(const TheAnalyticsManager& other);
    TheAnalyticsManager& operator=(const TheAnalyticsManager&) = delete;

    void Awake() override;
    void Start() override;
    void Update() override;

    void LogCustomEvent(std::string_view eventName, const Parameters& parameters);

    static void LogRoomUnlock(std::string_view _roomID);
    static void LogPuzzleSkip(std::string_view _puzzleName);
    static void LogWatchHint(std::string_view _hint);
    static void LogWatchAd(std::string_view _adNetwork);
    static void LogFinishGame();

    // Events not yet received by the collector.
    std::size_t Queued() const { return service ? service->Queued() : 0; }
    engine::AnalyticsService* Service() const { return service.get(); }

  private:
    static void Report(std::string_view eventName, std::string_view key, std::string_view value);

    std::unique_ptr<engine::AnalyticsService> service;
};

}  // namespace game
