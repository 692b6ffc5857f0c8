/*
 * Chooses one of three sprites by width over height; with no image, or no sprite for that shape,
 * the picture already there stays.
 */
#include "game/shell/BackgroundImageManager.hpp"

#include "engine/core/world.hpp"

namespace game {

float BackgroundImageManager::GetScreenRatio() const {
    const engine::Screen& screen = world().screen();
    return static_cast<float>(screen.width()) / static_cast<float>(screen.height());
}

engine::Handle<engine::Sprite> BackgroundImageManager::PictureFor(float _ratio) const {
    // Both bounds are inclusive: 2400x1080 gives 2.22 and takes phone21, 2048x1536 gives 1.33 and
    // takes tablet, 1920x1080 gives 1.78 and falls through to phone16.
    if (_ratio >= 2.0f) return sprBG_phone21;
    if (_ratio <= 1.45f) return sprBG_tablet;
    return sprBG_phone16;
}

void BackgroundImageManager::Start() {
    engine::Image* image = imaBackground.get();
    const engine::Handle<engine::Sprite> picture = PictureFor(GetScreenRatio());
    if (image != nullptr && picture) image->sprite = picture;
}

}  // namespace game
