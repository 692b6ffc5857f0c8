#include "game/economy/TheAdsManager.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "engine/core/game_object.hpp"
#include "engine/core/sorting_layers.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/assets.hpp"
#include "engine/ui/canvas.hpp"
#include "game/analytics/TheAnalyticsManager.hpp"
#include "game/core/TheEventManager.hpp"
#include "game/data/TheDataManager.hpp"
#include "game/economy/RewardedVideo.hpp"
#include "game/economy/WatchAdForGold.hpp"
#include "game/shell/ShellServices.hpp"
#include "game/shell/TheUIManager.hpp"

namespace game {

namespace {

using Service = engine::RewardedVideoService;

// The rewarded placement of the fallback service on this platform.
const char* RewardedPlacement(const engine::World& _world) {
    // Any platform name other than ios gets the Android placement; LoadFallbackNow uses the result
    // in its log messages.
    return _world.app().platformName == "ios" ? "Rewarded_iOS" : "Rewarded_Android";
}

Service::Settings SettingsOf(const TheAdsManager::ServiceSettings& _s, const char* _name,
                             float _seconds) {
    Service::Settings out;
    out.name = _name;
    out.enabled = _s.isEnable;
    out.failLoad = _s.isFailLoad;
    out.failShow = _s.isFailShow;
    // A refused path was reported when the scene was read and reads empty here.
    for (const engine::ContentPath& film : _s.LIST_FILMS)
        if (!film.empty()) out.films.push_back(film.file().string());
    if (_seconds > 0.0f) out.seconds = _seconds;
    return out;
}

}  // namespace

const char* StateName(TheAdsManager::STATE _state) {
    switch (_state) {
        case TheAdsManager::STATE::none:
            return "none";
        case TheAdsManager::STATE::loading:
            return "loading";
        case TheAdsManager::STATE::ready:
            return "ready";
        case TheAdsManager::STATE::showing:
            return "showing";
    }
    // Reached only by a value outside the enum. With no default label in the switch, a compiler
    // can warn when a new state is left out.
    return "?";
}

// A copy (a cloned object) starts without services of its own.
TheAdsManager::TheAdsManager(const TheAdsManager& other)
    : engine::ComponentT<TheAdsManager>(other),
      thisPrimaryAdNetwork(other.thisPrimaryAdNetwork),
      thisFallbackAdNetwork(other.thisFallbackAdNetwork),
      objVideo(other.objVideo),
      imaVideo(other.imaVideo),
      txtVideo(other.txtVideo),
      buCloseVideo(other.buCloseVideo),
      fVideoSeconds(other.fVideoSeconds) {}

// Members are destroyed in reverse order of declaration, so without this body mail and mailMutex
// would go before the services, and a late callback would lock a dead mutex. After OnDestroy both
// pointers are already null and the resets do nothing.
TheAdsManager::~TheAdsManager() {
    // The services' threads post into this manager: they end first.
    primary.reset();
    fallback.reset();
}

// Splits the text at commas and each item at its first equals sign. For
// "primary=fail_show,seconds=0.2" the first item leaves the primary enabled with isFailShow set
// and isFailLoad cleared, and the second sets _seconds to 0.2. A null text, meaning the variable
// is not set, changes nothing.
void TheAdsManager::ApplyEnvironment(ServiceSettings& _primary, ServiceSettings& _fallback,
                                     float& _seconds, const char* _text) {
    if (_text == nullptr) return;
    std::istringstream in(_text);
    for (std::string item; std::getline(in, item, ',');) {
        const std::size_t eq = item.find('=');
        // Without an equals sign eq is npos, so who becomes the whole item and what stays empty. A
        // bare "primary" is then warned about and skipped, while a bare "seconds" parses as 0,
        // which SettingsOf treats as no override.
        const std::string who = item.substr(0, eq);
        const std::string what = eq == std::string::npos ? "" : item.substr(eq + 1);
        if (who == "seconds") {
            _seconds = std::strtof(what.c_str(), nullptr);
            continue;
        }
        ServiceSettings* s = who == "primary"    ? &_primary
                             : who == "fallback" ? &_fallback
                                                 : nullptr;
        if (s == nullptr ||
            (what != "on" && what != "off" && what != "fail_load" && what != "fail_show")) {
            spdlog::warn(
                "OLDHOUSE_ADS: \"{}\" is not SERVICE=on|off|fail_load|fail_show with "
                "SERVICE primary or fallback, nor seconds=S; ignored",
                item);
            continue;
        }
        // All three flags are written, so an item fully replaces the scene's choice: "on" also
        // clears forced failures. When a service is named twice, its last valid item wins.
        s->isEnable = what != "off";
        s->isFailLoad = what == "fail_load";
        s->isFailShow = what == "fail_show";
    }
}

void TheAdsManager::Awake() {
    // A second manager, for example from a scene loaded again, removes itself before touching the
    // hooks or starting services.
    if (Instance() != nullptr && Instance() != this) {
        engine::Destroy(gameObject());
        return;
    }
    instance = handleOf<TheAdsManager>();
    gameObject().dontDestroyOnLoad();
    // This has to come before Init, because StartServices copies the settings into the services.
    ApplyEnvironment(thisPrimaryAdNetwork, thisFallbackAdNetwork, fVideoSeconds,
                     std::getenv("OLDHOUSE_ADS"));
    // The listener holds a handle instead of this, so a click after the manager has gone finds
    // nothing and is ignored.
    if (engine::Button* close = buCloseVideo.get())
        close->onClick.addListener([self = handleOf<TheAdsManager>()] {
            if (TheAdsManager* ads = self.get()) ads->CloseVideo();
        });
    HideOverlay();
    // The gold offers reach the videos through these while this manager lives.
    RewardedVideo::isReady = [] {
        const TheAdsManager* ads = Instance();
        return ads != nullptr && ads->isReadyRewardedVideoAd();
    };
    RewardedVideo::WatchForGold = [] {
        if (TheAdsManager* ads = Instance()) ads->WatchFreeGold();
    };
    // Marks this manager as the owner of the hooks. A duplicate that left Awake early keeps false
    // here, so its OnDestroy does not clear the survivor's hooks.
    installedHooks = true;
    // Until Init runs both service pointers are null, which is why the methods that can be called
    // earlier test them first.
    Invoke(&TheAdsManager::Init, 0.5f);
}

void TheAdsManager::OnDestroy() {
    if (installedHooks) {
        RewardedVideo::isReady = nullptr;
        RewardedVideo::WatchForGold = nullptr;
    }
    primary.reset();
    fallback.reset();
}

void TheAdsManager::Post(std::function<void()> fn) {
    std::lock_guard lock(mailMutex);
    mail.push_back(std::move(fn));
}

void TheAdsManager::Update() {
    // Services without a thread of their own answer from here.
    for (Service* service : {primary.get(), fallback.get()})
        if (service != nullptr) service->Poll();
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(mailMutex);
        due.swap(mail);
    }
    for (auto& fn : due) fn();
    ProcessRewared();
    UpdateOverlay();
}

// --- start-up ---

void TheAdsManager::Init() {
    // Both ids stay empty when there is no data manager or current game entry, and the services
    // are started all the same.
    std::string adId;
    std::string gameId;
    if (TheDataManager* data = TheDataManager::GetInstance()) {
        if (const InfoGame* info = data->CURRENT().get()) {
            adId = info->strPrimaryAds_Id_VideoReward.get();
            gameId = info->strFallbackAdsId.get();
            if (!info->ListTestDevicesId.empty())
                spdlog::info("primary ads: {} test devices", info->ListTestDevicesId.size());
        }
    }
    StartServices();
    // Primary: initialise (its answer is not needed) and load the first video.
    primary->Initialize({});
    thisPrimaryAdNetwork.thisPrimaryRewardedAd.strAdId = adId;
    CreateAd();
    // Fallback: initialise with the game id, load a second later.
    thisFallbackAdNetwork.strFallbackGameId = gameId;
    // The inner closure copies ok and message, since the message reference may no longer be valid
    // when the frame loop runs it.
    fallback->Initialize([this](bool ok, const std::string& message) {
        Post([ok, message] {
            if (ok) {
                spdlog::info("fallback ads initialised: {}", message);
            } else {
                spdlog::warn("fallback ads failed to initialise: {}", message);
            }
        });
    });
    spdlog::info("fallback ads: game id \"{}\"", gameId);
    // The delay is counted from here and does not wait for the initialise answer above.
    ieLoadFallbackAds(1.0f);
}

// Each service gets its settings when it is built, so later changes to the film list, the length
// or the forced failures do not reach it. The isEnable flags are also read directly by the show
// and readiness checks.
void TheAdsManager::StartServices() {
    primary =
        std::make_unique<Service>(SettingsOf(thisPrimaryAdNetwork, kPrimaryName, fVideoSeconds));
    fallback =
        std::make_unique<Service>(SettingsOf(thisFallbackAdNetwork, kFallbackName, fVideoSeconds));
}

// --- primary ---

bool TheAdsManager::isReadyToShow() const {
    // Handle 0 means that no loaded video is held. For any other handle the service itself has the
    // last word through CanShow.
    const auto handle = thisPrimaryAdNetwork.thisPrimaryRewardedAd.thisRewardedAd;
    return thisPrimaryAdNetwork.isEnable && primary && handle != 0 && primary->CanShow(handle);
}

// Replaces the held video with a fresh load. The old handle is destroyed and zeroed first, so
// isReadyToShow answers false until a new load succeeds.
void TheAdsManager::CreateAd() {
    if (!primary) return;
    auto& ad = thisPrimaryAdNetwork.thisPrimaryRewardedAd;
    if (ad.thisRewardedAd != 0) {
        primary->Destroy(ad.thisRewardedAd);
        ad.thisRewardedAd = 0;
    }
    spdlog::info("Loading the rewarded ad.");
    // A count and not a flag, because loads can overlap: after a primary reward both
    // ProcessRewared and the closed callback call CreateAd. If they answer with videos A and then
    // B, A is held first and destroyed when B arrives.
    ++primaryLoads;
    primary->Load([this](Service::Handle handle, const std::string& error) {
        Post([this, handle, error] {
            --primaryLoads;
            if (handle == 0) {
                spdlog::error("Rewarded ad failed to load an ad with error : {}", error);
                return;
            }
            // The last load to answer holds the video.
            auto& held = thisPrimaryAdNetwork.thisPrimaryRewardedAd.thisRewardedAd;
            if (held != 0 && held != handle) primary->Destroy(held);
            held = handle;
            const auto film = primary->FilmOf(handle);
            spdlog::info("Rewarded ad loaded with response : {}", film ? film->title : "");
        });
    });
}

void TheAdsManager::ShowRewardedAd(REWARED_VIDEO _reward) {
    if (!isReadyToShow()) return;
    auto& ad = thisPrimaryAdNetwork.thisPrimaryRewardedAd;
    const auto handle = ad.thisRewardedAd;
    const auto film = primary->FilmOf(handle);
    // The manager lets go of the handle before showing, since ProcessRewared may call CreateAd
    // while the video is still on screen, and that would destroy a handle still held here.
    ad.thisRewardedAd = 0;
    // Set now and not in the opened callback, so that a second tap made before the service answers
    // is turned away by WatchRewardedVideo.
    primaryShowing = true;
    engine::RewardedVideoService::ShowListener listener;
    listener.opened = [this, film] {
        Post([this, film] {
            spdlog::info("Rewarded ad full screen content opened.");
            if (film) ShowOverlay(*film, kPrimaryName);
            TheEventManager::PostGameEvent(TheEventManager::GAME_EVENTS::opened_ads);
        });
    };
    // The reward only: one word, written on the service's thread.
    listener.earned = [this, _reward] { eCurrentRewarded.store(_reward); };
    listener.closed = [this] {
        Post([this] {
            spdlog::info("Rewarded ad full screen content closed.");
            primaryShowing = false;
            HideOverlay();
            CreateAd();
            TheEventManager::PostGameEvent(TheEventManager::GAME_EVENTS::closed_ads);
        });
    };
    // The overlay is shown only by opened, so a failure has nothing to hide; it frees the showing
    // flag and loads another video.
    listener.failedToOpen = [this](const std::string& error) {
        Post([this, error] {
            spdlog::error("Rewarded ad failed to open full screen content with error : {}", error);
            primaryShowing = false;
            CreateAd();
        });
    };
    primary->Show(handle, std::move(listener));
}

// --- fallback ---

void TheAdsManager::ieLoadFallbackAds(float _time) {
    // Real seconds: a paused game clock does not hold the load back.
    StartRoutine([](TheAdsManager* self, float seconds) -> engine::Routine {
        // The manager and the delay are parameters, not captures: the coroutine keeps its
        // parameters across the wait, while the temporary lambda object and its captures would be
        // gone by then.
        co_await engine::WaitRealSeconds{seconds};
        self->LoadFallbackNow();
    }(this, _time));
}

void TheAdsManager::LoadFallbackNow() {
    // One video ready or on its way is enough. A further load would overwrite fallbackHandle and
    // lose the video it refers to.
    if (!fallback || thisFallbackAdNetwork.isAdReadyToShow_RewardedVideo || fallbackLoading) return;
    fallbackLoading = true;
    const std::string placement = RewardedPlacement(world());
    fallback->Load([this, placement](Service::Handle handle, const std::string& error) {
        Post([this, placement, handle, error] {
            fallbackLoading = false;
            if (handle == 0) {
                spdlog::warn("fallback ads: {} failed to load: {}", placement, error);
                return;
            }
            spdlog::info("fallback ads: {} loaded", placement);
            fallbackHandle = handle;
            thisFallbackAdNetwork.isAdReadyToShow_RewardedVideo = true;
        });
    });
}

void TheAdsManager::ShowRewaredVideoAds(REWARED_VIDEO _reward) {
    if (!thisFallbackAdNetwork.isEnable || !fallback) return;
    thisFallbackAdNetwork.eCurrentReward = _reward;
    const auto film = fallback->FilmOf(fallbackHandle);
    fallbackShowing = true;
    engine::RewardedVideoService::ShowListener listener;
    listener.opened = [this, film] {
        Post([this, film] {
            if (film) ShowOverlay(*film, kFallbackName);
            TheEventManager::PostGameEvent(TheEventManager::GAME_EVENTS::opened_ads);
        });
    };
    // Completion grants the reward whether or not the film was watched to its end.
    listener.closed = [this, _reward] {
        // The store comes before the Post, so the reward is already in place when the closure
        // below runs.
        eCurrentRewarded.store(_reward);
        Post([this] {
            fallbackShowing = false;
            HideOverlay();
            ieLoadFallbackAds(1.0f);
            TheEventManager::PostGameEvent(TheEventManager::GAME_EVENTS::closed_ads);
        });
    };
    listener.failedToOpen = [this](const std::string& error) {
        Post([this, error] {
            fallbackShowing = false;
            spdlog::warn("fallback ads: show failed: {}", error);
        });
    };
    fallback->Show(fallbackHandle, std::move(listener));
    // Clearing the handle and the ready flag keeps the same video from being shown twice and lets
    // LoadFallbackNow start the next load. The callbacks post their changes to manager state, so
    // those run after these lines.
    fallbackHandle = 0;
    thisFallbackAdNetwork.isAdReadyToShow_RewardedVideo = false;
}

// --- showing ---

bool TheAdsManager::isReadyRewardedVideoAd() const {
    return isReadyToShow() ||
           (thisFallbackAdNetwork.isEnable && thisFallbackAdNetwork.isAdReadyToShow_RewardedVideo);
}

// Shows at most one video at a time and tries the primary first. If the primary is not ready, it
// is asked to load again and the fallback is shown if it has a video. With neither ready, the call
// only starts that load.
void TheAdsManager::WatchRewardedVideo(REWARED_VIDEO _reward) {
    if (primaryShowing || fallbackShowing) return;
    if (isReadyToShow()) {
        ShowRewardedAd(_reward);
        TheAnalyticsManager::LogWatchAd(kPrimaryName);
        return;
    }
    CreateAd();
    if (thisFallbackAdNetwork.isEnable && thisFallbackAdNetwork.isAdReadyToShow_RewardedVideo) {
        ShowRewaredVideoAds(_reward);
        TheAnalyticsManager::LogWatchAd(kFallbackName);
    }
}

// Only asks the showing service to close. The flag and the overlay change later, when the
// service's closed callback has been posted back and run.
void TheAdsManager::CloseVideo() {
    if (primaryShowing && primary) primary->Close();
    if (fallbackShowing && fallback) fallback->Close();
}

void TheAdsManager::ProcessRewared() {
    // Reading and clearing in one atomic step means a stored reward is handled once, and a reward
    // written by a service thread at that moment is not wiped unseen.
    const REWARED_VIDEO reward = eCurrentRewarded.exchange(REWARED_VIDEO::Null);
    if (reward == REWARED_VIDEO::Null) return;
    if (reward == REWARED_VIDEO::free_gem) {
        // The popup on its success screen, whose claim adds the gold.
        WatchAdForGold::Open(false);
        CreateAd();
    }
}

TheAdsManager::STATE TheAdsManager::PrimaryState() const {
    // Tested first because a new load can be in flight, or already held, while the current video
    // is still showing.
    if (primaryShowing) return STATE::showing;
    if (isReadyToShow()) return STATE::ready;
    if (primaryLoads > 0) return STATE::loading;
    return STATE::none;
}

TheAdsManager::STATE TheAdsManager::FallbackState() const {
    if (fallbackShowing) return STATE::showing;
    if (thisFallbackAdNetwork.isAdReadyToShow_RewardedVideo) return STATE::ready;
    if (fallbackLoading) return STATE::loading;
    return STATE::none;
}

// --- the overlay ---

void TheAdsManager::ShowOverlay(const engine::RewardedFilm& _film, const std::string& _service) {
    frames.clear();
    if (engine::Assets* assets = Shell().assets) {
        for (const std::string& path : _film.frames) {
            engine::Handle<engine::Sprite> sprite = assets->load<engine::Sprite>(path);
            if (sprite) frames.push_back(sprite);
        }
    }
    fShownSeconds = 0.0f;
    fFilmSeconds = static_cast<float>(_film.seconds);
    strFilmTitle = _film.title;
    spdlog::info("{} video: {}", _service, _film.title);
    if (engine::GameObject* o = objVideo.get()) {
        o->setActive(true);
        o->setAsLastSibling();
        BringToFront(*o);
    }
    UpdateOverlay();
}

// Canvases sort by layer before order, and the popups draw in a layer added after the
// scenes load: the video's canvas takes the frontmost layer there is when it plays, above
// every popup that led to it.
void TheAdsManager::BringToFront(engine::GameObject& _video) {
    engine::Canvas* canvas = engine::Canvas::rootOf(_video);
    if (canvas == nullptr) return;
    const std::vector<std::string>& layers = engine::SortingLayers::project().names();
    if (!layers.empty()) canvas->sortingLayerName = layers.back();
    canvas->sortingOrder = std::max(canvas->sortingOrder, kVideoSortingOrder);
}

void TheAdsManager::HideOverlay() {
    if (engine::GameObject* o = objVideo.get()) o->setActive(false);
    frames.clear();
}

void TheAdsManager::UpdateOverlay() {
    // The overlay object's own active flag is the running state: ShowOverlay sets it, HideOverlay
    // clears it, and nothing advances in between without it.
    const engine::GameObject* o = objVideo.get();
    if (o == nullptr || !o->activeSelf()) return;
    // Unscaled time keeps the film and its countdown moving when the game clock is paused.
    fShownSeconds += world().time().unscaledDeltaTime();
    if (engine::Image* image = imaVideo.get(); image != nullptr && !frames.empty()) {
        // Each frame gets an equal share of the film. With 5 frames over 10 s each lasts 2 s, so
        // 4.5 s gives index 2, and 10 s gives index 5, which is held at the last frame, 4. A film
        // length of 0 stays on frame 0 instead of dividing by zero.
        const float each = fFilmSeconds / static_cast<float>(frames.size());
        const auto index = each > 0.0f ? static_cast<std::size_t>(fShownSeconds / each) : 0;
        image->sprite = frames[std::min(index, frames.size() - 1)];
    }
    if (engine::Text* text = txtVideo.get()) {
        // Adding 0.999 before the cut to int rounds up. With 0.8 s left, 1.799 becomes 1, and at
        // the end 0.999 becomes 0, which switches the text. The maximum keeps it at 0 when the
        // video runs over its length. This text follows the clock here, not the service's reward
        // callback.
        const int left = std::max(0, static_cast<int>(fFilmSeconds - fShownSeconds + 0.999f));
        text->text = left > 0 ? strFilmTitle + "\nReward in " + std::to_string(left) + " s"
                              : strFilmTitle + "\nReward earned";
    }
}

}  // namespace game
