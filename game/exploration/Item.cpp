#include "game/exploration/Item.hpp"

#include "engine/scene/reflect.hpp"
#include "game/audio/TheAudioManager.hpp"
#include "game/core/HouseRule.hpp"
#include "game/exploration/RaycastClicker.hpp"

namespace game {

bool ItemCameraControl::isActive() const {
    const engine::Camera* camera = thisItemCamera.get();
    return camera == nullptr || camera->gameObject().activeInHierarchy();
}

void ItemCameraControl::isActive(bool _active) {
    engine::Camera* camera = thisItemCamera.get();
    if (camera == nullptr) return;
    camera->gameObject().setActive(_active);
    if (_active)
        TheAudioManager::PlayUISound(TheAudioManager::SoundManager::SOUND::sfx_zoom_camera);
}

void Item::OnTap() {
    if (RaycastUIRemover::isTouchedUI(world())) return;
    if (thisItemCameraControl.isActive()) {
        TouchMe();
    } else {
        thisItemCameraControl.isActive(true);
    }
}

void Item::TouchMe() {
    if (!auTouching) return;
    if (TheAudioManager* audio = TheAudioManager::GetInstance())
        audio->SOUND.PlayOneShot(auTouching, 1.0f);
}

void Item::Reflect(engine::TypeBuilder<Item>& t) {
    t.field("thisItemCameraControl", &Item::thisItemCameraControl)
        .field("auTouching", &Item::auTouching)
        .method("TouchMe", &Item::TouchMe)
        .note(HouseRule::inert("a tappable object with an optional close-up"));
}

}  // namespace game
