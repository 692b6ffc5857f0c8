#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/platform/rewarded_video.hpp"
#include "engine/scene/content_path.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"

namespace game {

// Shows rewarded videos for free gold from two services, a primary always tried first and a
// fallback. The services answer on their own threads: the answers are stored and acted on
// in the next frame. While a video shows, a full-screen overlay plays it and the game's music
// and sounds are silent.
class TheAdsManager : public engine::ComponentT<TheAdsManager> {
  public:
    enum class REWARED_VIDEO : int { Null = 0, free_gem = 1 };
    // What the driver reports of each service.
    enum class STATE { none, loading, ready, showing };

    // Settings of one service: on or off, and failures to force.
    struct ServiceSettings {
        bool isEnable = true;
        bool isFailLoad = false;
        bool isFailShow = false;
        // Our own films the service shows, in turn.
        std::vector<engine::ContentPath> LIST_FILMS;
    };

    struct PrimaryRewardedAd {
        std::string strAdId;
        engine::RewardedVideoService::Handle thisRewardedAd = 0;
    };
    struct PrimaryAdNetwork : ServiceSettings {
        PrimaryRewardedAd thisPrimaryRewardedAd;
    };
    struct FallbackAdNetwork : ServiceSettings {
        bool isAdReadyToShow_RewardedVideo = false;
        std::string strFallbackGameId;
        REWARED_VIDEO eCurrentReward = REWARED_VIDEO::Null;
    };

    static constexpr const char* kPrimaryName = "house";
    static constexpr const char* kFallbackName = "trailer";

    PrimaryAdNetwork thisPrimaryAdNetwork;
    FallbackAdNetwork thisFallbackAdNetwork;
    // The overlay a video plays in.
    engine::Handle<engine::GameObject> objVideo;
    engine::Handle<engine::Image> imaVideo;
    engine::Handle<engine::Text> txtVideo;
    engine::Handle<engine::Button> buCloseVideo;
    // The length of every film, when set (tests, quick tries).
    float fVideoSeconds = 0.0f;

    // Set by a service's thread when a video has earned its reward; taken in the frame loop.
    std::atomic<REWARED_VIDEO> eCurrentRewarded{REWARED_VIDEO::Null};

    TheAdsManager() = default;
    TheAdsManager(const TheAdsManager& other);
    TheAdsManager& operator=(const TheAdsManager&) = delete;
    ~TheAdsManager() override;

    static TheAdsManager* Instance() { return static_cast<TheAdsManager*>(instance.get()); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void Init();
    bool isReadyRewardedVideoAd() const;
    void WatchRewardedVideo(REWARED_VIDEO _reward);
    void WatchFreeGold() { WatchRewardedVideo(REWARED_VIDEO::free_gem); }
    // The viewer closes the video on screen.
    void CloseVideo();

    // Primary service.
    bool isReadyToShow() const;
    void CreateAd();
    void ShowRewardedAd(REWARED_VIDEO _reward);
    // Fallback service.
    void ShowRewaredVideoAds(REWARED_VIDEO _reward);
    void ieLoadFallbackAds(float _time);

    STATE PrimaryState() const;
    STATE FallbackState() const;
    // Applies OLDHOUSE_ADS, such as "primary=off,fallback=fail_show,seconds=0.2": each service
    // on, off or failing its loads or shows, and the length of every film.
    static void ApplyEnvironment(ServiceSettings& _primary, ServiceSettings& _fallback,
                                 float& _seconds, const char* _text);

  private:
    void ProcessRewared();
    // Runs `fn` in the next frame; callable from any thread.
    void Post(std::function<void()> fn);
    void StartServices();
    void LoadFallbackNow();
    void ShowOverlay(const engine::RewardedFilm& _film, const std::string& _service);
    void HideOverlay();
    void UpdateOverlay();
    static void BringToFront(engine::GameObject& _video);

    // Above the popups' canvas order.
    static constexpr int kVideoSortingOrder = 30000;

    static inline engine::Handle<engine::Component> instance;

    std::unique_ptr<engine::RewardedVideoService> primary;
    std::unique_ptr<engine::RewardedVideoService> fallback;
    engine::RewardedVideoService::Handle fallbackHandle = 0;
    int primaryLoads = 0;  // in flight
    bool fallbackLoading = false;
    bool installedHooks = false;  // the surviving manager, which serves the gold offers
    bool primaryShowing = false;
    bool fallbackShowing = false;

    std::mutex mailMutex;
    std::vector<std::function<void()>> mail;

    std::vector<engine::Handle<engine::Sprite>> frames;
    float fShownSeconds = 0.0f;
    float fFilmSeconds = 0.0f;
    std::string strFilmTitle;
};

const char* StateName(TheAdsManager::STATE _state);

}  // namespace game
