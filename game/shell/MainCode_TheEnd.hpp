#pragma once

#include "engine/core/routine.hpp"
#include "engine/ui/button.hpp"
#include "game/core/MySingleton.hpp"

namespace game {

// The end scene: the links to the store, the site and the series, and, once the player has
// had a few seconds to see the end, the rate-us dialogue.
class MainCode_TheEnd : public MySingleton<MainCode_TheEnd> {
  public:
    // Real seconds from the scene's start: past the loading screen's fade (about two
    // seconds), so the end is seen before anything covers it.
    static constexpr float kRateUsDelay = 5.0f;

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

  private:
    // On the scene's own controller, so a player who leaves first is not asked elsewhere.
    engine::Routine IeAskForRating();
};

}  // namespace game
