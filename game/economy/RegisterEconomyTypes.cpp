/*
 * Tells the engine which economy types scene files may name and which of their fields and methods
 * can be reached by name, and adds the ads entry to the driver's state report. The registry calls
 * pair each string with a member pointer, so the strings have to match what scene files contain,
 * odd spellings included. The state entry looks the ads manager up afresh on each call and so
 * holds no pointer to it.
 */
#include "game/economy/RegisterEconomyTypes.hpp"

#include <nlohmann/json.hpp>

#include "engine/driver/state_keys.hpp"
#include "engine/scene/reflect.hpp"
#include "game/economy/GemBoard.hpp"
#include "game/economy/Shop.hpp"
#include "game/economy/TheAdsManager.hpp"
#include "game/economy/WatchAdForGold.hpp"
#include "game/economy/WatchAdShopUI.hpp"

namespace game {

void RegisterEconomyTypes(engine::TypeRegistry& r) {
    r.component<GemBoard>("GemBoard");
    r.component<Shop>("Shop");
    r.component<WatchAdShopUI>("WatchAdShopUI");
    // Popup is given as the base because WatchAdForGold derives from it; only the fields added by
    // the derived class are listed here.
    r.component<WatchAdForGold, Popup>(
        "WatchAdForGold", [](engine::TypeBuilder<WatchAdForGold>& t) {
            t.field("thisFreeGoldsData", &WatchAdForGold::thisFreeGoldsData)
                .field("txtValueToAdd", &WatchAdForGold::txtValueToAdd)
                .field("buWatchAd", &WatchAdForGold::buWatchAd)
                .field("buClam", &WatchAdForGold::buClam)
                .field("objScreenQuestion", &WatchAdForGold::objScreenQuestion)
                .field("objScreenSuccess", &WatchAdForGold::objScreenSuccess);
        });
    using Settings = TheAdsManager::ServiceSettings;
    // Both network records below name this one as their base, so the four shared fields are listed
    // once.
    r.record<Settings>("TheAdsManager::ServiceSettings", [](engine::TypeBuilder<Settings>& t) {
        t.field("isEnable", &Settings::isEnable)
            .field("isFailLoad", &Settings::isFailLoad)
            .field("isFailShow", &Settings::isFailShow)
            .field("LIST_FILMS", &Settings::LIST_FILMS);
    });
    using Primary = TheAdsManager::PrimaryAdNetwork;
    // The empty builder exposes no further fields: the ad id and the video handle are filled in at
    // run time by Init and by load answers.
    r.record<Primary, Settings>("TheAdsManager::PrimaryAdNetwork",
                                [](engine::TypeBuilder<Primary>&) {});
    using Fallback = TheAdsManager::FallbackAdNetwork;
    r.record<Fallback, Settings>("TheAdsManager::FallbackAdNetwork",
                                 [](engine::TypeBuilder<Fallback>&) {});
    r.component<TheAdsManager>("TheAdsManager", [](engine::TypeBuilder<TheAdsManager>& t) {
        t.field("thisPrimaryAdNetwork", &TheAdsManager::thisPrimaryAdNetwork)
            .field("thisFallbackAdNetwork", &TheAdsManager::thisFallbackAdNetwork)
            .field("objVideo", &TheAdsManager::objVideo)
            .field("imaVideo", &TheAdsManager::imaVideo)
            .field("txtVideo", &TheAdsManager::txtVideo)
            .field("buCloseVideo", &TheAdsManager::buCloseVideo)
            .field("fVideoSeconds", &TheAdsManager::fVideoSeconds)
            .method("WatchFreeGold", &TheAdsManager::WatchFreeGold)
            .method("CloseVideo", &TheAdsManager::CloseVideo);
    });
}

void AddEconomyStateKeys(engine::StateKeys& keys) {
    keys.add("ads", [](engine::World&) -> nlohmann::json {
        const TheAdsManager* ads = TheAdsManager::Instance();
        // The entry becomes JSON null while no manager exists, which differs from a manager whose
        // services both report none.
        if (ads == nullptr) return nullptr;
        // Pairs that each start with a string make nlohmann::json build an object here, not an
        // array.
        return {{"primary", StateName(ads->PrimaryState())},
                {"fallback", StateName(ads->FallbackState())}};
    });
}

}  // namespace game
