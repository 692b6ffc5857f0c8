#pragma once

#include "engine/core/component.hpp"
#include "engine/scene/reflect_fwd.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "game/core/TheEventManager.hpp"

namespace game {

// The gold display: the balance, and a tap on it opens the shop.
class GemBoard : public engine::ComponentT<GemBoard> {
  public:
    engine::Handle<engine::Button> buThis;
    engine::Handle<engine::Text> txtValue;

    void Awake() override;
    void OnEnable() override { ShowBalance(); }

    void ClickMe();
    void HandleGameEvent(TheEventManager::GAME_EVENTS _event);
    void ShowBalance();

    static void Reflect(engine::TypeBuilder<GemBoard>& t);

  private:
    Subscriptions subscriptions;
};

}  // namespace game
