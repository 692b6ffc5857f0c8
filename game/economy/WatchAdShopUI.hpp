#pragma once

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "game/assets/GoldOfferConfig.hpp"

namespace game {

// The shop's free-gold row: its lock covers it while no rewarded video is ready.
class WatchAdShopUI : public engine::ComponentT<WatchAdShopUI> {
  public:
    engine::Handle<engine::Text> txtDes;
    engine::Handle<engine::GameObject> objLock;
    engine::Handle<engine::Button> buWatchAd;
    engine::Handle<GoldOfferConfig> data;

    void Start() override;
    // Without an advertising manager the lock keeps its state.
    void Update() override;
    // Opens the free-gold popup on its question.
    void WatchAd();

    static void Reflect(engine::TypeBuilder<WatchAdShopUI>& t);
};

}  // namespace game
