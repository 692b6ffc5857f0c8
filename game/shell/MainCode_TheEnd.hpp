#pragma once

#include "engine/ui/button.hpp"
#include "game/core/MySingleton.hpp"

namespace game {

// The end scene: the rate-us dialogue and the links to the store, the site and the series.
class MainCode_TheEnd : public MySingleton<MainCode_TheEnd> {
  public:
    engine::Handle<engine::Button> buLikeUs;
    engine::Handle<engine::Button> buMoreGame;
    engine::Handle<engine::Button> buWebsite;
    engine::Handle<engine::Button> buEmail;
    engine::Handle<engine::Button> buPrivacy;
    engine::Handle<engine::Button> buSetting;
    engine::Handle<engine::Button> buWrenhollow1;
    engine::Handle<engine::Button> buWrenhollow2;

    void Start() override;
    void SetButton(const engine::Handle<engine::Button>& _bu);
};

}  // namespace game
