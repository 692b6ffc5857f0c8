#include "game/shell/Loading.hpp"

#include "game/data/PlayerNeeds.hpp"

namespace game {

void Loading::Awake() {
    if (!instance) instance = handleOf<Loading>();
}

void Loading::Show(bool _fadein, SPEED _speed) {
    isLoading = true;
    // From one end to the other, slow takes about 100 frames, normal about 50 and fast about 33.
    switch (_speed) {
        case SPEED::slow:
            fSpeed = fSpeedSlow;
            break;
        case SPEED::normal:
            fSpeed = fSpeedNormal;
            break;
        case SPEED::fast:
            fSpeed = fSpeedFast;
            break;
    }
    bFadeIn = _fadein;
    cloBlack.a = _fadein ? 0.001f : 1.0f;
    // Applied at once, so the cover has its starting alpha before the next Update.
    Apply();
}

// A step per frame, not per second: the fade takes a fixed number of frames.
void Loading::Update() {
    // With reduced motion a fade is a cut.
    const float step = PlayerNeeds::ReducedMotion() ? 1.0f : fSpeed;
    if (bFadeIn) {
        cloBlack.a += step;
        cloWhite.a += step;
        if (cloBlack.a > 1.0f) isLoading = false;
    } else {
        cloBlack.a -= step;
        cloWhite.a -= step;
        if (cloBlack.a <= 0.0f) isLoading = false;
    }
    Apply();
}

void Loading::Apply() {
    if (engine::Image* cover = imaLoading.get()) cover->color = cloBlack;
    if (engine::Text* caption = txtLoading.get()) caption->color = cloWhite;
}

}  // namespace game
