#include "game/exploration/Item.hpp"

#include <cmath>
#include <typeinfo>

#include "engine/core/physics2d.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/reflect.hpp"
#include "game/audio/TheAudioManager.hpp"
#include "game/core/HouseRule.hpp"
#include "game/exploration/RaycastClicker.hpp"
#include "game/exploration/TapRemark.hpp"

namespace game {

// Asks about the whole hierarchy, so a close-up under an inactive parent counts as hidden.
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

void Item::HandleTap() {
    if (thisItemCameraControl.isActive()) {
        TouchMe();
    } else {
        thisItemCameraControl.isActive(true);
    }
}

void Item::TouchMe() {
    // A prop that does nothing else says its line.
    if (typeid(*this) == typeid(Item)) TapRemark::Say(gameObject(), "");
    if (!auTouching) return;
    if (TheAudioManager* audio = TheAudioManager::GetInstance())
        audio->SOUND.PlayOneShot(auTouching, 1.0f);
}

// --- CloseUpBackdrop ---

void CloseUpBackdrop::AddTo(engine::Camera& _camera) {
    engine::GameObject& cameraObject = _camera.gameObject();
    if (cameraObject.getComponentInChildren<CloseUpBackdrop>(true) != nullptr) return;
    engine::GameObject& backdrop = _camera.world().createObject(kObjectName, &cameraObject);
    backdrop.transform().setLocalPosition({0.0f, 0.0f, kDepthBehind});
    // Added before the backdrop component, so that Fit finds a box from its first call.
    backdrop.addComponent<engine::BoxCollider2D>();
    backdrop.addComponent<CloseUpBackdrop>();
}

Item* CloseUpBackdrop::Owner() {
    // A found item is remembered; a failed search is not, so the next tap looks again.
    if (Item* known = owner.get()) return known;
    const engine::Camera* camera = gameObject().parent() != nullptr
                                       ? gameObject().parent()->getComponent<engine::Camera>()
                                       : nullptr;
    if (camera == nullptr) return nullptr;
    // Matches by camera, not by nearness, since an ancestor may carry several items with different
    // close-ups.
    const auto isOwner = [camera](const Item* item) {
        return item != nullptr && item->thisItemCameraControl.thisItemCamera.get() == camera;
    };
    for (const engine::GameObject* o = gameObject().parent(); o != nullptr; o = o->parent()) {
        for (Item* item : o->getComponents<Item>()) {
            if (isOwner(item)) return (owner = item).get();
        }
    }
    for (Item* item : world().findObjectsOfType<Item>(true)) {
        if (isOwner(item)) return (owner = item).get();
    }
    return nullptr;
}

bool CloseUpBackdrop::Is(const engine::GameObject* _object) {
    return _object != nullptr && _object->getComponent<CloseUpBackdrop>() != nullptr;
}

void CloseUpBackdrop::Fit() {
    const engine::GameObject* parent = gameObject().parent();
    const engine::Camera* camera =
        parent != nullptr ? parent->getComponent<engine::Camera>() : nullptr;
    auto* box = getComponent<engine::BoxCollider2D>();
    if (camera == nullptr || box == nullptr) return;
    const engine::Vec3 scale = transform().lossyScale();
    const engine::Vec2 view = camera->viewSize();
    // The collider's size is local and gets multiplied by the scale, so the view is divided by it
    // first: a view of 16 by 10 under a scale of 2 needs a box of 8 by 5. The absolute value keeps
    // a mirrored parent from giving a negative size, and a zero scale skips the division.
    box->size = {scale.x != 0.0f ? view.x / std::fabs(scale.x) : view.x,
                 scale.y != 0.0f ? view.y / std::fabs(scale.y) : view.y};
}

void CloseUpBackdrop::OnEnable() {
    Fit();
}

// The view changes with the window and with the camera's size.
void CloseUpBackdrop::LateUpdate() {
    Fit();
}

void CloseUpBackdrop::HandleTap() {
    if (Item* item = Owner()) item->HandleTap();
}

void Item::Reflect(engine::TypeBuilder<Item>& t) {
    t.field("thisItemCameraControl", &Item::thisItemCameraControl)
        .field("auTouching", &Item::auTouching)
        .method("TouchMe", &Item::TouchMe)
        .note(HouseRule::inert("a tappable object with an optional close-up"));
}

}  // namespace game
