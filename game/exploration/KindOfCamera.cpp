/*
 * Reports a camera's switching on and off to the gameplay camera manager. Awake records the object
 * and its camera, and OnEnable and OnDisable pass this component on through SettledCameraManager,
 * which gives null until the settle timer has run out.
 */
#include "game/exploration/KindOfCamera.hpp"

#include "engine/scene/reflect.hpp"
#include "game/core/HouseRule.hpp"
#include "game/exploration/Item.hpp"
#include "game/exploration/MainCode_Gameplay.hpp"

namespace game {

namespace {

// The camera manager, once the gameplay scene has settled.
MainCode_Gameplay::CameraManager* SettledCameraManager() {
    MainCode_Gameplay* gameplay = MainCode_Gameplay::GetInstance();
    if (gameplay == nullptr || !gameplay->thisCountTime.isInGame) return nullptr;
    // Points into the controller itself, so it is fetched for each report and not kept.
    return &gameplay->thisCameraManager;
}

}  // namespace

// Counts inactive parents too: a camera inside a hidden room is not active even if its own flag is
// on.
bool KindOfCamera::IsActive() const {
    const engine::GameObject* owner = objOwner.get();
    return owner != nullptr && owner->activeInHierarchy();
}

void KindOfCamera::Awake() {
    objOwner = &gameObject();
    _camera = getComponent<engine::Camera>();
    // A close-up keeps every tap inside it.
    if (eKIND_OF_CAMERA == KIND_OF_CAMERA::zoom_item_camera && _camera)
        CloseUpBackdrop::AddTo(*_camera);
}

void KindOfCamera::OnEnable() {
    if (auto* cameras = SettledCameraManager()) cameras->ActiveCamera(this);
}

void KindOfCamera::OnDisable() {
    if (auto* cameras = SettledCameraManager()) cameras->InactiveCamera(this);
}

void KindOfCamera::Reflect(engine::TypeBuilder<KindOfCamera>& t) {
    t.field("eKIND_OF_CAMERA", &KindOfCamera::eKIND_OF_CAMERA)
        .field("objOwner", &KindOfCamera::objOwner)
        .field("_camera", &KindOfCamera::_camera)
        .note(HouseRule::inert("what a camera shows"));
}

}  // namespace game
