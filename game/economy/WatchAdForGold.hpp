#pragma once

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "game/assets/GoldOfferConfig.hpp"
#include "game/shell/Popup.hpp"

namespace game {

// The free-gold popup: a question screen with the amount and the watch button, and a
// success screen, after a rewarded video, whose claim button adds the gold once.
class WatchAdForGold : public engine::ComponentT<WatchAdForGold, Popup> {
  public:
    engine::Handle<GoldOfferConfig> thisFreeGoldsData;
    engine::Handle<engine::Text> txtValueToAdd;
    engine::Handle<engine::Button> buWatchAd;
    engine::Handle<engine::Button> buClam;
    engine::Handle<engine::GameObject> objScreenQuestion;
    engine::Handle<engine::GameObject> objScreenSuccess;

    // The first free-gold popup made, or none.
    static WatchAdForGold* Instance() { return static_cast<WatchAdForGold*>(instance.get()); }
    // Shows the popup on its question (the shop, the menu) or its success screen (a video
    // that earned its reward).
    static void Open(bool _question);

    // Exactly one of the two screens shows after every write.
    void SHOW_QUESTION(bool _question);
    // Adds the offer once per showing and closes the popup 1.5 s later.
    void GetGift();

    void Awake() override;
    void Start() override;
    // Every showing starts on the question with the claim button ready.
    void OnEnable() override;
    void SetButton(const engine::Handle<engine::Button>& _bu) override;

  private:
    static inline engine::Handle<engine::Component> instance;
};

}  // namespace game
