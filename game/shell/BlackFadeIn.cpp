#include "game/shell/BlackFadeIn.hpp"

#include "engine/core/world.hpp"
#include "game/data/PlayerNeeds.hpp"
#include "game/data/TheDataManager.hpp"

namespace game {

void BlackFadeIn::Awake() {
    MySingleton::Awake();
    objThis = &gameObject();
}

void BlackFadeIn::FadeIn() {
    TheDataManager::DebugLog("fade in");
    coBlack.a = 0.0f;
    isAllowFade = 1;
}

void BlackFadeIn::FadeOut() {
    TheDataManager::DebugLog("fade out");
    coBlack.a = 1.0f;
    isAllowFade = -1;
}

void BlackFadeIn::Update() {
    if (isAllowFade == 0) return;
    // With reduced motion a fade is a cut.
    const float step = PlayerNeeds::ReducedMotion() ? 1.0f : fSpeed * world().time().deltaTime();
    if (isAllowFade < 0) {
        coBlack.a -= step;
        if (coBlack.a <= 0.0f) isAllowFade = 0;
    } else {
        coBlack.a += step;
        if (coBlack.a >= 1.0f) isAllowFade = 0;
    }
    if (engine::Image* cover = imaBlack.get()) cover->color = coBlack;
}

}  // namespace game
