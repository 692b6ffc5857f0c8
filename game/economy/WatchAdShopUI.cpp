/*
 * Fills in the shop row's description, opens the free-gold popup on a tap and shows the lock
 * whenever no video is ready. Readiness is polled every frame through the RewardedVideo hook, so
 * the row needs no reference to the ads manager.
 */
#include "game/economy/WatchAdShopUI.hpp"

#include "engine/scene/reflect.hpp"
#include "game/economy/RewardedVideo.hpp"
#include "game/economy/WatchAdForGold.hpp"

namespace game {

void WatchAdShopUI::Start() {
    if (engine::Text* text = txtDes.get(); text != nullptr && data) text->text = data->strDES();
    if (engine::Button* button = buWatchAd.get()) {
        // The handle makes a click harmless after the row has been destroyed.
        button->onClick.addListener([self = handleOf<WatchAdShopUI>()] {
            if (WatchAdShopUI* row = self.get()) row->WatchAd();
        });
    }
}

void WatchAdShopUI::Update() {
    // Calling an empty std::function throws, so the hook is tested before use.
    if (!RewardedVideo::isReady) return;
    if (engine::GameObject* lock = objLock.get()) lock->setActive(!RewardedVideo::isReady());
}

void WatchAdShopUI::WatchAd() {
    WatchAdForGold::Open(true);
}

void WatchAdShopUI::Reflect(engine::TypeBuilder<WatchAdShopUI>& t) {
    t.field("txtDes", &WatchAdShopUI::txtDes)
        .field("objLock", &WatchAdShopUI::objLock)
        .field("buWatchAd", &WatchAdShopUI::buWatchAd)
        .field("data", &WatchAdShopUI::data);
}

}  // namespace game
