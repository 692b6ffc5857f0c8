#include "game/exploration/RaycastClicker.hpp"

#include "engine/core/world.hpp"
#include "engine/ui/ui_raycast.hpp"

namespace game {

engine::GameObject* RaycastClicker::GetObjCollider(engine::Camera* _camera,
                                                   engine::Vec2 _screenPosition) {
    if (_camera == nullptr) return nullptr;
    vMousePos = _camera->screenToWorld(_screenPosition);
    engine::World& world = _camera->world();
    engine::Collider2D* hit = engine::IsPointerOverUI(world, _screenPosition)
                                  ? nullptr
                                  : engine::Physics2D::OverlapPoint(world, vMousePos);
    thisHit = Hit{engine::Handle<engine::Collider2D>(hit), vMousePos};
    return hit != nullptr ? &hit->gameObject() : nullptr;
}

bool RaycastUIRemover::isTouchedUI(engine::World& _world) {
    const engine::Input& input = _world.input();
    if (input.touchCount() > 0 && input.touch(0).phase == engine::TouchPhase::Ended)
        return engine::IsPointerOverUI(_world, input.touch(0).position);
    return engine::IsPointerOverUI(_world);
}

bool RaycastUIRemover::isTapOverUI(engine::World& _world) {
    return isTouchedUI(_world) || engine::IsPointerOverUI(_world, _world.input().pressPosition());
}

}  // namespace game
