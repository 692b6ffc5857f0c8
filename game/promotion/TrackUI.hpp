#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "game/core/EventChannel.hpp"
#include "game/promotion/TheTrivokPromotionManager.hpp"

namespace game {

// One game of the promotion list: its name, description and icon, and the button to its store
// page. The icon loads a moment after the row first shows, and again on every new feed.
class TrackUI : public engine::ComponentT<TrackUI> {
  public:
    using GameInfo = TheTrivokPromotionManager::GameInfo;

    GameInfo _gameinfo;
    engine::Handle<engine::Text> txtName;
    engine::Handle<engine::Text> txtDes;
    engine::Handle<engine::Image> imaIcon;
    engine::Handle<engine::Button> buButtonDownload;
    bool isLoadedIcon = false;

    const GameInfo& GAME_INFO() const { return _gameinfo; }
    void GAME_INFO(const GameInfo& _info);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    void LoadIcon();

  private:
    bool hasGame = false;
    Subscriptions subscriptions;
};

}  // namespace game
