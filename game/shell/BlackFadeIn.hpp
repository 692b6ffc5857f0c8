#pragma once

#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/graphic.hpp"
#include "game/core/MySingleton.hpp"

namespace game {

// The black full-screen fade between rooms: fades by fSpeed alpha per second of game time.
class BlackFadeIn : public MySingleton<BlackFadeIn> {
  public:
    engine::Handle<engine::Image> imaBlack;
    // Alpha change per second.
    float fSpeed = 1.0f;

    void Awake() override;
    void Update() override;

    // Towards black, from clear.
    void FadeIn();
    // Towards clear, from black.
    void FadeOut();
    bool isDone() const { return isAllowFade == 0; }
    float Alpha() const { return coBlack.a; }

  private:
    // 1 fading in, -1 fading out, 0 idle.
    int isAllowFade = 0;
    engine::Color coBlack{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Handle<engine::GameObject> objThis;
};

}  // namespace game
